#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorProfileDoorRelation(FIELD, LINK) \
    FIELD(QDateTime, ValidTo)                              \
    FIELD(QDateTime, ValidFrom)

namespace orvane::db {

ORVANE_DB_RELATION(DoorProfileDoorRelation, 49, DoorProfile, Door, ORVANE_DB_ROW_DoorProfileDoorRelation)

} // namespace orvane::db
