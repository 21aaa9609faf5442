#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ActivityCodeAssignmentCodeRelation.h"
#include "libs/entity/ActivityCodeAssignmentProfileRelation.h"
#include "libs/entity/ActivityCodeAssignmentReaderRelation.h"
#include "libs/entity/ActivityCodeAssignmentZoneRelation.h"

#define ORVANE_DB_ROW_ActivityCodeAssignment(FIELD, LINK)                                                      \
    FIELD(bool, IsDefault)                                                                                     \
    LINK(One, ActivityCode, ActivityCode, ActivityCode, ActivityCodeAssignmentCodeRelation, First)             \
    LINK(One, Reader, Reader, Reader, ActivityCodeAssignmentReaderRelation, First)                             \
    LINK(One, Zone, Zone, AccessZone, ActivityCodeAssignmentZoneRelation, First)                               \
    LINK(One, WorktimeProfile, WorktimeProfile, WorktimeProfile, ActivityCodeAssignmentProfileRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(ActivityCodeAssignment, Entity, 148, ORVANE_DB_ROW_ActivityCodeAssignment, )

} // namespace orvane::db
