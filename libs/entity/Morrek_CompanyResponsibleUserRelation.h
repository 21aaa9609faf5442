#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Morrek_CompanyResponsibleUserRelation, 1050, Entity, Entity, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
