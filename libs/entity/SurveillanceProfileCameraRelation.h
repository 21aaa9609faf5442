#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_SurveillanceProfileCameraRelation(FIELD, HANDLE) \
    FIELD(int, Cell)                                                   \
    HANDLE(Profiles, First)

namespace orvane::db {

ORVANE_DB_RELATION(SurveillanceProfileCameraRelation, 164, SurveillanceProfile, Camera, ORVANE_DB_ROW_SurveillanceProfileCameraRelation)

inline void setRelationValues(SurveillanceProfileCameraRelation& relation, int cell)
{
    relation.setCell(cell);
}

} // namespace orvane::db
