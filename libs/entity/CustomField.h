#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_CustomField(FIELD, LINK) \
    FIELD(QString, Name)                       \
    FIELD(int, FieldType)                      \
    FIELD(int, AllowedEntityTypes)

namespace orvane::db {

ORVANE_DB_ENTITY(CustomField, Entity, 260, ORVANE_DB_ROW_CustomField, )

} // namespace orvane::db
