#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EmailLogEntryAutomatedReportRelation, 1008, EmailLogEntry, AutomatedReportLogEntry, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
