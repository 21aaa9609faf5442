#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DefaultDepartmentResponsibleRelation(FIELD, HANDLE) \
    FIELD(int, ApprovalLevel)                                             \
    HANDLE(ResponsibleUsers, First)

namespace orvane::db {

ORVANE_DB_RELATION(DefaultDepartmentResponsibleRelation, 558, User, WorktimeWebConfig, ORVANE_DB_ROW_DefaultDepartmentResponsibleRelation)

} // namespace orvane::db
