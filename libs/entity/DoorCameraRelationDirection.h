#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class DoorCameraRelationDirection : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(DoorCameraRelationDirection, Plain, {0, "DoorCameraRelationDirection0"}, {1, "DoorCameraRelationDirection1"}, {2, "DoorCameraRelationDirection2"})
