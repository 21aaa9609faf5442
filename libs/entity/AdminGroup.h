#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/AdminGroupsPrivilegesRelation.h"

#define ORVANE_DB_ROW_AdminGroup(FIELD, LINK)                                               \
    FIELD(QString, Name)                                                                    \
    FIELD(bool, HasAllPrivileges)                                                           \
    LINK(Many, Administrators, Administrator, Administrator, AdminGroupRelation, Second)     \
    LINK(Many, Privileges, Privilege, AdminPrivilege, AdminGroupsPrivilegesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(AdminGroup, Entity, 6, ORVANE_DB_ROW_AdminGroup, )

} // namespace orvane::db
