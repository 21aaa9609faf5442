#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendarNote, Entity, 201, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
