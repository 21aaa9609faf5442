#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarEmailNotificationRulesRelation, 1035, CompanyCalendar, EmailNotificationRule, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
