#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ObservationProfileAdminRelation, 99, ObservationProfile, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
