#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarRecordingRulesRelation, 469, RecordingRule, CompanyCalendar, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
