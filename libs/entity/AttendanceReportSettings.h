#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AttendanceReportSettings, Entity, 149, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
