#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DayType(FIELD, LINK) \
    FIELD(QString, Name)                   \
    FIELD(QString, ShortName)              \
    FIELD(bool, IsBuiltIn)                 \
    FIELD(int, CustomWeekday)

namespace orvane::db {

ORVANE_DB_ENTITY(DayType, Entity, 138, ORVANE_DB_ROW_DayType, )

} // namespace orvane::db
