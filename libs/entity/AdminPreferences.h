#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AdminPreferences(FIELD, LINK) \
    FIELD(bool, WorktimeIgnoreDeletedUsers)

namespace orvane::db {

ORVANE_DB_ENTITY(AdminPreferences, Entity, 7, ORVANE_DB_ROW_AdminPreferences, )

} // namespace orvane::db
