#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkResourcesTemplate(FIELD, LINK) \
    FIELD(QString, Name)

namespace orvane::db {

ORVANE_DB_ENTITY(WorkResourcesTemplate, Entity, 281, ORVANE_DB_ROW_WorkResourcesTemplate, )

} // namespace orvane::db
