#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AccessGroupPrivilegesRelation.h"
#include "libs/entity/AccessGroupUserRelation.h"

#define ORVANE_DB_ROW_AccessGroup(FIELD, LINK)                                                           \
    FIELD(QString, Name)                                                                                 \
    LINK(Many, Users, User, User, AccessGroupUserRelation, First)                                        \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, AccessGroupPrivilegesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessGroup, Entity, 1, ORVANE_DB_ROW_AccessGroup, )

} // namespace orvane::db
