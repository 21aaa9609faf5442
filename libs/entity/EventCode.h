#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class EventCode : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3,
    Value4 = 4,
    Value5 = 5,
    Value6 = 6,
    Value7 = 7
};
} // namespace orvane::db
ORVANE_DB_ENUM(EventCode, Plain, {0, "EventCode0"}, {1, "EventCode1"}, {2, "EventCode2"}, {3, "EventCode3"}, {4, "EventCode4"}, {5, "EventCode5"}, {6, "EventCode6"}, {7, "EventCode7"})
