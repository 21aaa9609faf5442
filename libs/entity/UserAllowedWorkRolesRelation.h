#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserAllowedWorkRolesRelation, 1017, User, WorkRole, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
