#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DepartmentResponsibleUserRelation(FIELD, HANDLE) \
    FIELD(int, ApprovalLevel)                                          \
    FIELD(int, AccessLevel)                                            \
    HANDLE(ResponsibleUsers, First)

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentResponsibleUserRelation, 46, User, Department, ORVANE_DB_ROW_DepartmentResponsibleUserRelation)

} // namespace orvane::db
