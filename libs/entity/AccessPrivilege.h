#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/PrivilegesTimeProfileRelation.h"

#define ORVANE_DB_ROW_AccessPrivilege(FIELD, LINK)                                         \
    FIELD(QDateTime, HistoricValidFrom)                                                    \
    LINK(One, TimeProfile, TimeProfile, TimeProfile, PrivilegesTimeProfileRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessPrivilege, Entity, 2, ORVANE_DB_ROW_AccessPrivilege, )

} // namespace orvane::db
