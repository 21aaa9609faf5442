#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarNotesRelation, 1056, Entity, Entity, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
