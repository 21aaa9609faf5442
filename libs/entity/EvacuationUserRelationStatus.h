#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class EvacuationUserRelationStatus : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(EvacuationUserRelationStatus, Plain, {0, "EvacuationUserRelationStatus0"}, {1, "EvacuationUserRelationStatus1"}, {2, "EvacuationUserRelationStatus2"}, {3, "EvacuationUserRelationStatus3"})
