#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_VisitorCompany(FIELD, LINK) \
    FIELD(QString, Name)

namespace orvane::db {

ORVANE_DB_ENTITY(VisitorCompany, Entity, 267, ORVANE_DB_ROW_VisitorCompany, )

} // namespace orvane::db
