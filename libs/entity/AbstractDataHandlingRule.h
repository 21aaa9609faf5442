#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AbstractDataHandlingRule, Entity, 154, ORVANE_DB_EMPTY_ROW, 155, 156, 157, 184, 185, 243, 244)

} // namespace orvane::db
