#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(SurveillanceProfileAdminGroupRelation, 162, SurveillanceProfile, AdminGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
