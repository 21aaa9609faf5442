#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyReadersRelation, 1011, ManagedCompany, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
