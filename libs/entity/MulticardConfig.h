#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_MulticardConfig(FIELD, LINK) \
    FIELD(bool, IsDisabled)

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardConfig, Entity, 83, ORVANE_DB_ROW_MulticardConfig, )

} // namespace orvane::db
