#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserWorktimeCorrectionsRelation(FIELD, HANDLE) \
    HANDLE(WorktimeCorrections, Second)

namespace orvane::db {

ORVANE_DB_RELATION(UserWorktimeCorrectionsRelation, 147, User, WorktimeCorrection, ORVANE_DB_ROW_UserWorktimeCorrectionsRelation)

} // namespace orvane::db
