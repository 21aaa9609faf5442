#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/EvacuationUserRelation.h"

#define ORVANE_DB_ROW_Evacuation(FIELD, LINK)                    \
    FIELD(QDateTime, Finished)                                   \
    LINK(Many, Users, User, User, EvacuationUserRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Evacuation, Entity, 135, ORVANE_DB_ROW_Evacuation, )

} // namespace orvane::db
