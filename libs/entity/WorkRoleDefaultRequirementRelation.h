#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkRoleDefaultRequirementRelation(FIELD, HANDLE) \
    FIELD(int, Weekdays)

namespace orvane::db {

ORVANE_DB_RELATION(WorkRoleDefaultRequirementRelation, 1020, WorkRole, WorkResourcesTemplate, ORVANE_DB_ROW_WorkRoleDefaultRequirementRelation)

} // namespace orvane::db
