#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(TerminalStatus, Entity, 153, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
