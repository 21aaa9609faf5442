#pragma once

#include "libs/core/screens/ITypedScreenBase.h"

namespace orvane::common {

// Typed base of a tabbed page class (see ITypedScreenBase).
template <typename I, typename IMeta>
using ITypedTabPageBase = ITypedScreenBase<I, IMeta>;

} // namespace orvane::common
