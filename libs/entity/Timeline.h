#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_Timeline(FIELD, LINK) \
    FIELD(QTime, StartTime)                 \
    FIELD(QTime, EndTime)

namespace orvane::db {

ORVANE_DB_ENTITY(Timeline, Entity, 1015, ORVANE_DB_ROW_Timeline, 68, 76, 81, 189)

} // namespace orvane::db
