#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DisasterPlanTriggerAuxInputACUsRelation(FIELD, HANDLE) \
    FIELD(int, Mask)                                                         \
    HANDLE(DisasterPlanToTrigger, First)

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlanTriggerAuxInputACUsRelation, 247, DisasterPlan, ACU, ORVANE_DB_ROW_DisasterPlanTriggerAuxInputACUsRelation)

} // namespace orvane::db
