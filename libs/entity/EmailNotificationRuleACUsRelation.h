#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EmailNotificationRuleACUsRelation, 1037, EmailNotificationRule, ACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
