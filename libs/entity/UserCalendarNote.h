#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarNoteAuthorAdminRelation.h"
#include "libs/entity/UserCalendarNoteAuthorUserRelation.h"

// A note is written by a user or by an administrator.
#define ORVANE_DB_ROW_UserCalendarNote(FIELD, LINK)                                                  \
    LINK(One, AuthorUser, AuthorUser, User, UserCalendarNoteAuthorUserRelation, First)               \
    LINK(One, AuthorAdmin, AuthorAdmin, Administrator, UserCalendarNoteAuthorAdminRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendarNote, Entity, 201, ORVANE_DB_ROW_UserCalendarNote, )

} // namespace orvane::db
