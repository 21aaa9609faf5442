#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorProfileDoorRelation(FIELD, HANDLE) \
    FIELD(QDateTime, ValidTo)                                \
    FIELD(QDateTime, ValidFrom)

namespace orvane::db {

ORVANE_DB_RELATION(DoorProfileDoorRelation, 49, DoorProfile, Door, ORVANE_DB_ROW_DoorProfileDoorRelation)

inline void setRelationValues(DoorProfileDoorRelation& relation, const QDateTime& validFrom, const QDateTime& validTo)
{
    relation.setValidFrom(validFrom);
    relation.setValidTo(validTo);
}

} // namespace orvane::db
