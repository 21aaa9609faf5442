#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AccessGroupUserRelation(FIELD, HANDLE) \
    HANDLE(AccessGroup, First)

namespace orvane::db {

ORVANE_DB_RELATION(AccessGroupUserRelation, 12, AccessGroup, User, ORVANE_DB_ROW_AccessGroupUserRelation)

} // namespace orvane::db
