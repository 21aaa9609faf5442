#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DefaultDepartmentResponsibleRelation(FIELD, LINK) \
    FIELD(int, ApprovalLevel)

namespace orvane::db {

ORVANE_DB_RELATION(DefaultDepartmentResponsibleRelation, 558, Entity, Entity, ORVANE_DB_ROW_DefaultDepartmentResponsibleRelation)

} // namespace orvane::db
