#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_CustomActivity(FIELD, LINK) \
    FIELD(int, Kind)                              \
    FIELD(QDate, Date)                            \
    FIELD(QTime, Start)                           \
    FIELD(QTime, End)                             \
    FIELD(int, Category)

namespace orvane::db {

ORVANE_DB_ENTITY(CustomActivity, Entity, 85, ORVANE_DB_ROW_CustomActivity, )

} // namespace orvane::db
