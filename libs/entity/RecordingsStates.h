#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class RecordingsStates : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(RecordingsStates, Plain, {0, "RecordingsStates0"}, {1, "RecordingsStates1"}, {2, "RecordingsStates2"}, {3, "RecordingsStates3"})
