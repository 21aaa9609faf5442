#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DepartmentResponsibleUserRelation(FIELD, LINK) \
    FIELD(int, ApprovalLevel)                                        \
    FIELD(int, AccessLevel)

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentResponsibleUserRelation, 46, Department, User, ORVANE_DB_ROW_DepartmentResponsibleUserRelation)

} // namespace orvane::db
