#pragma once

#include "libs/entity/EntityClass.h"

// Direction: 1 for the inside side of the door, -1 for the outside side.
#define ORVANE_DB_ROW_EmailNotificationRuleDoorsRelation(FIELD, LINK) \
    FIELD(int, Direction)

namespace orvane::db {

ORVANE_DB_RELATION(EmailNotificationRuleDoorsRelation, 1039, EmailNotificationRule, Door, ORVANE_DB_ROW_EmailNotificationRuleDoorsRelation)

} // namespace orvane::db
