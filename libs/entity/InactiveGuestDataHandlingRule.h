#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"
#include "libs/entity/GuestDataHandlingRuleGuestTypeRelation.h"

#define ORVANE_DB_ROW_InactiveGuestDataHandlingRule(FIELD, LINK)                               \
    LINK(Many, GuestType, GuestType, GuestType, GuestDataHandlingRuleGuestTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(InactiveGuestDataHandlingRule, AbstractDataHandlingRule, 156, ORVANE_DB_ROW_InactiveGuestDataHandlingRule, )

} // namespace orvane::db
