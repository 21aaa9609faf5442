#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DisasterPlansSpecialCardsRelation.h"

#define ORVANE_DB_ROW_CardType(FIELD, LINK)                                                                          \
    FIELD(int, Function)                                                                                             \
    FIELD(int, Kind)                                                                                                 \
    LINK(One, DisasterPlanToTrigger, DisasterPlanToTrigger, DisasterPlan, DisasterPlansSpecialCardsRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(CardType, Entity, 20, ORVANE_DB_ROW_CardType, )

} // namespace orvane::db
