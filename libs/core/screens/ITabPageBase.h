#pragma once

#include "libs/core/screens/IPageBase.h"

namespace orvane::common {

// A page made of tabs; the tabs it asks for receive this part as their host.
class ITabPageBase : public virtual IPageBase
{
};

} // namespace orvane::common
