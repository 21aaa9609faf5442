#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansSpecialCardsRelation, 253, DisasterPlan, CardType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
