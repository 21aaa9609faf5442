#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyCamerasRelation, 1048, ManagedCompany, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
