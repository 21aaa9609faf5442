#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/SurveillanceProfileAdminGroupRelation.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"

#define ORVANE_DB_ROW_SurveillanceProfile(FIELD, LINK)                                            \
    LINK(Many, AdminGroups, AdminGroup, AdminGroup, SurveillanceProfileAdminGroupRelation, First) \
    LINK(Many, Cameras, Camera, Camera, SurveillanceProfileCameraRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(SurveillanceProfile, Entity, 118, ORVANE_DB_ROW_SurveillanceProfile, )

} // namespace orvane::db
