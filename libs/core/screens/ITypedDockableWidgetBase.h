#pragma once

#include "libs/core/screens/ITypedScreenBase.h"

namespace orvane::common {

// Typed base of a dockable widget class (see ITypedScreenBase).
template <typename I, typename IMeta>
using ITypedDockableWidgetBase = ITypedScreenBase<I, IMeta>;

} // namespace orvane::common
