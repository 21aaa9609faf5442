#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EmailNotificationRuleGroupsRelation, 1040, EmailNotificationRule, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
