#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorsMonitorRelation(FIELD, LINK) \
    FIELD(int, Order)

namespace orvane::db {

ORVANE_DB_RELATION(DoorsMonitorRelation, 58, MonitorProfile, Door, ORVANE_DB_ROW_DoorsMonitorRelation)

} // namespace orvane::db
