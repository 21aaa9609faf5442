#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestDataHandlingRuleGuestTypeRelation, 1043, InactiveGuestDataHandlingRule, GuestType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
