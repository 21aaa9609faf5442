#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class AdminPrivilegeAccessLevel : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(AdminPrivilegeAccessLevel, Plain, {0, "AdminPrivilegeAccessLevel0"}, {1, "AdminPrivilegeAccessLevel1"}, {2, "AdminPrivilegeAccessLevel2"})
