#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(QRPrint_Configuration, Entity, 274, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
