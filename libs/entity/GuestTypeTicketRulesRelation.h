#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_GuestTypeTicketRulesRelation(FIELD, HANDLE) \
    HANDLE(TicketRules, Second)

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypeTicketRulesRelation, 1045, GuestType, TicketRule, ORVANE_DB_ROW_GuestTypeTicketRulesRelation)

} // namespace orvane::db
