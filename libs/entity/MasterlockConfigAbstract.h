#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MasterlockConfigGroupsRelation.h"
#include "libs/entity/MasterlockConfigUsersRelation.h"

#define ORVANE_DB_ROW_MasterlockConfigAbstract(FIELD, LINK)                                   \
    FIELD(QString, Name)                                                                      \
    FIELD(int, Number)                                                                        \
    FIELD(bool, IsDisabled)                                                                   \
    LINK(Many, MasterGroups, MasterGroup, AccessGroup, MasterlockConfigGroupsRelation, First) \
    LINK(Many, MasterUsers, MasterUser, User, MasterlockConfigUsersRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(MasterlockConfigAbstract, Entity, 1011, ORVANE_DB_ROW_MasterlockConfigAbstract, 70, 99)

} // namespace orvane::db
