#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(QRPrint_ConfigurationResponsibleUsersRelation, 524, QRPrint_Configuration, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
