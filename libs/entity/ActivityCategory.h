#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class ActivityCategory : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value7 = 7
};
} // namespace orvane::db
ORVANE_DB_ENUM(ActivityCategory, Plain, {0, "ActivityCategory0"}, {1, "ActivityCategory1"}, {2, "ActivityCategory2"}, {7, "ActivityCategory7"})
