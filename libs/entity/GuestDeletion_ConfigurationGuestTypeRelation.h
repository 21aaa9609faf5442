#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestDeletion_ConfigurationGuestTypeRelation, 537, GuestDeletion_Configuration, GuestType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
