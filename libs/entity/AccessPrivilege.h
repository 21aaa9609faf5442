#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/GuestTypePrivilegesRelation.h"
#include "libs/entity/PrivilegesTimeProfileRelation.h"

#define ORVANE_DB_ROW_AccessPrivilege(FIELD, LINK)                                         \
    FIELD(QDateTime, HistoricValidFrom)                                                    \
    LINK(One, TimeProfile, TimeProfile, TimeProfile, PrivilegesTimeProfileRelation, First) \
    LINK(Many, GuestTypes, GuestType, GuestType, GuestTypePrivilegesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessPrivilege, Entity, 2, ORVANE_DB_ROW_AccessPrivilege, )

} // namespace orvane::db
