#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserDayOffLimitCorrectionRelation, 340, User, DayOffLimitCorrection, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
