#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_QRPrint_Configuration(FIELD, LINK) \
    FIELD(QString, Name)

namespace orvane::db {

ORVANE_DB_ENTITY(QRPrint_Configuration, Entity, 274, ORVANE_DB_ROW_QRPrint_Configuration, )

} // namespace orvane::db
