#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ObservationProfileTerminalRelation, 324, ObservationProfile, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
