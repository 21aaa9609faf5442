#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentParentRelation, 1024, Department, Department, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
