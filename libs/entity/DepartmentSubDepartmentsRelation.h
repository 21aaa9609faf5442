#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentSubDepartmentsRelation, 1025, Department, Department, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
