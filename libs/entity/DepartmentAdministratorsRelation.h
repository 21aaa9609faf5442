#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentAdministratorsRelation, 370, Department, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
