#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DisasterPlansAuxRelayACUsRelation(FIELD, LINK) \
    FIELD(int, Mask)

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansAuxRelayACUsRelation, 248, DisasterPlan, ACU, ORVANE_DB_ROW_DisasterPlansAuxRelayACUsRelation)

} // namespace orvane::db
