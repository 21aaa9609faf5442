#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DayOffTypeUserRelation.h"

#define ORVANE_DB_ROW_DayOffType(FIELD, LINK)                    \
    FIELD(QString, Name)                                         \
    FIELD(int, Limit)                                            \
    FIELD(int, ContinousLimit)                                   \
    FIELD(QString, Icon)                                         \
    FIELD(bool, IsAvailableOnRestDays)                           \
    FIELD(bool, CanOverrideLimit)                                \
    LINK(Many, Users, User, User, DayOffTypeUserRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(DayOffType, Entity, 72, ORVANE_DB_ROW_DayOffType, )

} // namespace orvane::db
