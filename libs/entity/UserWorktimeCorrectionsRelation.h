#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserWorktimeCorrectionsRelation, 147, User, WorktimeCorrection, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
