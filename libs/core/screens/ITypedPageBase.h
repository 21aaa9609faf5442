#pragma once

#include "libs/core/screens/ITypedScreenBase.h"

namespace orvane::common {

// Typed base of a page class (see ITypedScreenBase).
template <typename I, typename IMeta>
using ITypedPageBase = ITypedScreenBase<I, IMeta>;

} // namespace orvane::common
