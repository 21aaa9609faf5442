#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(SavedFilterAutomatedReportRulesRelation, 1052, SavedFilter, AutomatedReportRule, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
