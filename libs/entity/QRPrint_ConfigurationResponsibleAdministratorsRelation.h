#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(QRPrint_ConfigurationResponsibleAdministratorsRelation, 523, QRPrint_Configuration, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
