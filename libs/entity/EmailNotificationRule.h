#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(EmailNotificationRule, Entity, 187, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
