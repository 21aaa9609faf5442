#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarNoteAuthorUserRelation, 1055, UserCalendarNote, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
