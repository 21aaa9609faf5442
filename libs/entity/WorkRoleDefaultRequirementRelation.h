#pragma once

#include "libs/entity/EntityClass.h"

// Weekdays: a weekday bit mask.
#define ORVANE_DB_ROW_WorkRoleDefaultRequirementRelation(FIELD, HANDLE) \
    FIELD(int, Weekdays)

namespace orvane::db {

ORVANE_DB_RELATION(WorkRoleDefaultRequirementRelation, 1020, WorkRole, WorkResourcesTemplate, ORVANE_DB_ROW_WorkRoleDefaultRequirementRelation)

inline void setRelationValues(WorkRoleDefaultRequirementRelation& relation, int weekdays)
{
    relation.setWeekdays(weekdays);
}

} // namespace orvane::db
