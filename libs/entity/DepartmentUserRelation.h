#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DepartmentUserRelation(FIELD, HANDLE) \
    FIELD(QDateTime, ValidFrom)                             \
    FIELD(QDateTime, ValidTo)                               \
    FIELD(QDateTime, HistoricValidFrom)                     \
    HANDLE(Users, First)

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentUserRelation, 47, User, Department, ORVANE_DB_ROW_DepartmentUserRelation)

} // namespace orvane::db
