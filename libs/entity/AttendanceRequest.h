#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AttendanceRequest, Entity, 1001, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
