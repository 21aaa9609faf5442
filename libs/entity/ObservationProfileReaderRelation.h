#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ObservationProfileReaderRelation, 100, ObservationProfile, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
