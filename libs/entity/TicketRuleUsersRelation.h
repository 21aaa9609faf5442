#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(TicketRuleUsersRelation, 339, TicketRule, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
