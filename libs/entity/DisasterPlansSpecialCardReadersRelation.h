#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansSpecialCardReadersRelation, 251, DisasterPlan, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
