#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MonitorProfileAdminGroupRelation, 89, MonitorProfile, AdminGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
