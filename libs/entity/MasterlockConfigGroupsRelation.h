#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MasterlockConfigGroupsRelation, 87, MasterlockConfigAbstract, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
