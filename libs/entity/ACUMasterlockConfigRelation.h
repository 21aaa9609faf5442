#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUMasterlockConfigRelation(FIELD, HANDLE) \
    HANDLE(MasterlockConfigs, Second)

namespace orvane::db {

ORVANE_DB_RELATION(ACUMasterlockConfigRelation, 6, ACU, MasterlockConfigACU, ORVANE_DB_ROW_ACUMasterlockConfigRelation)

} // namespace orvane::db
