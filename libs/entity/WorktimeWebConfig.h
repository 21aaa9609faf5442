#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DefaultDepartmentResponsibleRelation.h"
#include "libs/entity/WorktimeWebConfigAllowedDayOffsRelation.h"
#include "libs/entity/WorktimeWebConfigCustomActivityCodesRelation.h"

#define ORVANE_DB_ROW_WorktimeWebConfig(FIELD, LINK)                                                                       \
    LINK(Many, ResponsibleUsers, ResponsibleUser, User, DefaultDepartmentResponsibleRelation, Second)                      \
    LINK(Many, CustomActivityCodes, CustomActivityCode, ActivityCode, WorktimeWebConfigCustomActivityCodesRelation, First) \
    LINK(Many, AllowedDayOffTypes, AllowedDayOffType, DayOffType, WorktimeWebConfigAllowedDayOffsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeWebConfig, Entity, 167, ORVANE_DB_ROW_WorktimeWebConfig, )

} // namespace orvane::db
