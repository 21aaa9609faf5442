#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ObservationProfileAdminGroupRelation, 98, ObservationProfile, AdminGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
