#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class DoorReaderRelationDirection : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(DoorReaderRelationDirection, Plain, {0, "DoorReaderRelationDirection0"}, {1, "DoorReaderRelationDirection1"}, {2, "DoorReaderRelationDirection2"})
