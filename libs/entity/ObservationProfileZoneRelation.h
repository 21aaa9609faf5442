#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ObservationProfileZoneRelation, 101, ObservationProfile, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
