#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BreaktimeActivityCodeRelation.h"

#define ORVANE_DB_ROW_Breaktime(FIELD, LINK)                                                  \
    FIELD(bool, IsTimeBound)                                                                  \
    FIELD(int, MinDuration)                                                                   \
    LINK(One, ActivityCode, ActivityCode, ActivityCode, BreaktimeActivityCodeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Breaktime, Entity, 82, ORVANE_DB_ROW_Breaktime, )

} // namespace orvane::db
