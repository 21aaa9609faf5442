#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_QRPrint_ConfigurationACURelation(FIELD, HANDLE) \
    FIELD(int, TriggerAux)

namespace orvane::db {

ORVANE_DB_RELATION(QRPrint_ConfigurationACURelation, 517, QRPrint_Configuration, ACU, ORVANE_DB_ROW_QRPrint_ConfigurationACURelation)

} // namespace orvane::db
