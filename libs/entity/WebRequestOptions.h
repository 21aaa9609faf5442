#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class WebRequestOptions : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(WebRequestOptions, Plain, {0, "WebRequestOptions0"}, {1, "WebRequestOptions1"}, {2, "WebRequestOptions2"}, {3, "WebRequestOptions3"})
