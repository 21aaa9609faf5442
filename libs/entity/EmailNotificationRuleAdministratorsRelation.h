#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EmailNotificationRuleAdministratorsRelation, 1038, EmailNotificationRule, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
