#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_TicketRuleUsersRelation(FIELD, LINK) \
    FIELD(int, RemainingEntryCount)

namespace orvane::db {

ORVANE_DB_RELATION(TicketRuleUsersRelation, 339, TicketRule, User, ORVANE_DB_ROW_TicketRuleUsersRelation)

} // namespace orvane::db
