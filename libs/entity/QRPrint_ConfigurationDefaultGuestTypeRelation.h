#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(QRPrint_ConfigurationDefaultGuestTypeRelation, 518, QRPrint_Configuration, GuestType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
