#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DepartmentAllowedWorkRolesRelation, 1005, Department, WorkRole, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
