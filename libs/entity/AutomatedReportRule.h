#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/SavedFilterAutomatedReportRulesRelation.h"
#include "libs/entity/ScheduledTaskAutomatedReportRelation.h"

#define ORVANE_DB_ROW_AutomatedReportRule(FIELD, LINK)                                                   \
    LINK(One, ScheduledTask, ScheduledTask, ScheduledTask, ScheduledTaskAutomatedReportRelation, Second) \
    LINK(Many, SavedFilters, SavedFilter, SavedFilter, SavedFilterAutomatedReportRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AutomatedReportRule, Entity, 147, ORVANE_DB_ROW_AutomatedReportRule, )

} // namespace orvane::db
