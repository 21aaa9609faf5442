#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AntiPassbackAreaAbstract(FIELD, LINK) \
    FIELD(bool, IsDisabled)

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackAreaAbstract, Entity, 119, ORVANE_DB_ROW_AntiPassbackAreaAbstract, 120, 122)

} // namespace orvane::db
