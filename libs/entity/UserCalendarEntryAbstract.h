#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendarEntryAbstract, Entity, 75, ORVANE_DB_EMPTY_ROW, 79, 80, 96, 190, 202, 231)

} // namespace orvane::db
