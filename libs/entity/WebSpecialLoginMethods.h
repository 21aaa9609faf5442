#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class WebSpecialLoginMethods : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(WebSpecialLoginMethods, Plain, {0, "WebSpecialLoginMethods0"}, {1, "WebSpecialLoginMethods1"}, {2, "WebSpecialLoginMethods2"}, {3, "WebSpecialLoginMethods3"})
