#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DisasterPlansAuxRelayACUsRelation.h"
#include "libs/entity/DisasterPlansControlledDoorsRelation.h"

#define ORVANE_DB_ROW_DisasterPlan(FIELD, LINK)                                                    \
    FIELD(QString, Name)                                                                           \
    FIELD(int, Priority)                                                                           \
    LINK(Many, ControlledDoors, ControlledDoor, Door, DisasterPlansControlledDoorsRelation, First) \
    LINK(Many, AuxRelayACUs, AuxRelayACU, ACU, DisasterPlansAuxRelayACUsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(DisasterPlan, Entity, 160, ORVANE_DB_ROW_DisasterPlan, )

} // namespace orvane::db
