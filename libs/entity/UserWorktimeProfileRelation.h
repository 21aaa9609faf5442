#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserWorktimeProfileRelation(FIELD, LINK) \
    FIELD(int, RelationshipNumber)                             \
    FIELD(QDateTime, ValidFrom)                                \
    FIELD(QDateTime, ValidTo)                                  \
    FIELD(int, PeriodicIndex)

namespace orvane::db {

ORVANE_DB_RELATION(UserWorktimeProfileRelation, 148, User, WorktimeProfile, ORVANE_DB_ROW_UserWorktimeProfileRelation)

} // namespace orvane::db
