#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyZonesRelation, 1012, ManagedCompany, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
