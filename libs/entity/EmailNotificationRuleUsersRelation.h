#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EmailNotificationRuleUsersRelation, 1041, EmailNotificationRule, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
