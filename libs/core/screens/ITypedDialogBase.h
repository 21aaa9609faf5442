#pragma once

#include "libs/core/screens/ITypedScreenBase.h"

namespace orvane::common {

// Typed base of a dialog class (see ITypedScreenBase).
template <typename I, typename IMeta>
using ITypedDialogBase = ITypedScreenBase<I, IMeta>;

} // namespace orvane::common
