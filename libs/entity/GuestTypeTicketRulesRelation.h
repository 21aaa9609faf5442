#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypeTicketRulesRelation, 1045, GuestType, TicketRule, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
