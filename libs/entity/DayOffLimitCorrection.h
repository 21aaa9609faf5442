#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(DayOffLimitCorrection, Entity, 196, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
