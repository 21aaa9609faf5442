#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarNoteAuthorAdminRelation, 1054, UserCalendarNote, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
