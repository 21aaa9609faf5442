#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MasterlockConfigUsersRelation, 88, MasterlockConfigAbstract, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
