#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ActivityCodeAssignmentCodeRelation.h"

#define ORVANE_DB_ROW_ActivityCode(FIELD, LINK)                                                             \
    FIELD(QString, Name)                                                                                    \
    FIELD(QString, Code)                                                                                    \
    FIELD(bool, IsWorktime)                                                                                 \
    FIELD(bool, IsBuiltIn)                                                                                  \
    LINK(Many, Assignments, Assignment, ActivityCodeAssignment, ActivityCodeAssignmentCodeRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(ActivityCode, Entity, 5, ORVANE_DB_ROW_ActivityCode, )

} // namespace orvane::db
