#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansControlledDoorsRelation, 249, DisasterPlan, Door, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
