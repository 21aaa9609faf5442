#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_TicketRule(FIELD, LINK) \
    FIELD(int, Entrylimit)

namespace orvane::db {

ORVANE_DB_ENTITY(TicketRule, Entity, 197, ORVANE_DB_ROW_TicketRule, )

} // namespace orvane::db
