#pragma once

#include "libs/core/screens/ITypedScreenBase.h"

namespace orvane::common {

// Typed base of a tab class (see ITypedScreenBase).
template <typename I, typename IMeta>
using ITypedTabBase = ITypedScreenBase<I, IMeta>;

} // namespace orvane::common
