#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DepartmentUserRelation(FIELD, LINK) \
    FIELD(QDateTime, ValidFrom)                           \
    FIELD(QDateTime, ValidTo)                             \
    FIELD(QDateTime, HistoricValidFrom)

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentUserRelation, 47, Department, User, ORVANE_DB_ROW_DepartmentUserRelation)

} // namespace orvane::db
