#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarLockingsRelation, 358, UserCalendar, UserCalendarLocking, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
