#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUInterlockConfigRelation.h"
#include "libs/entity/InterlockConfigDoorsRelation.h"

#define ORVANE_DB_ROW_InterlockConfig(FIELD, LINK)                     \
    FIELD(QString, Name)                                               \
    FIELD(bool, IsDisabled)                                            \
    LINK(Many, Doors, Door, Door, InterlockConfigDoorsRelation, First) \
    LINK(One, Acu, Acu, ACU, ACUInterlockConfigRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(InterlockConfig, Entity, 38, ORVANE_DB_ROW_InterlockConfig, )

} // namespace orvane::db
