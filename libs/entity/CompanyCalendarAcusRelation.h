#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarAcusRelation, 1004, CompanyCalendar, ACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
