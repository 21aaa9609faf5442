#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyTerminalsRelation, 1049, ManagedCompany, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
