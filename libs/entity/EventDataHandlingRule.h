#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"
#include "libs/entity/EventDataHandlingRuleDoorsRelation.h"

#define ORVANE_DB_ROW_EventDataHandlingRule(FIELD, LINK)                     \
    FIELD(int, EventType)                                                    \
    FIELD(bool, IncludeNotOwnedDoors)                                        \
    LINK(Many, Doors, Door, Door, EventDataHandlingRuleDoorsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(EventDataHandlingRule, AbstractDataHandlingRule, 155, ORVANE_DB_ROW_EventDataHandlingRule, )

} // namespace orvane::db
