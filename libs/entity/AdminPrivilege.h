#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AdminPrivilege(FIELD, LINK) \
    FIELD(QString, Privilege)                     \
    FIELD(int, AccessLevel)

namespace orvane::db {

ORVANE_DB_ENTITY(AdminPrivilege, Entity, 8, ORVANE_DB_ROW_AdminPrivilege, )

} // namespace orvane::db
