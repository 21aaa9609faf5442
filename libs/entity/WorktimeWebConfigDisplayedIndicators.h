#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class WorktimeWebConfigDisplayedIndicators : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeWebConfigDisplayedIndicators, Plain, {0, "WorktimeWebConfigDisplayedIndicators0"}, {1, "WorktimeWebConfigDisplayedIndicators1"}, {2, "WorktimeWebConfigDisplayedIndicators2"}, {3, "WorktimeWebConfigDisplayedIndicators3"})
