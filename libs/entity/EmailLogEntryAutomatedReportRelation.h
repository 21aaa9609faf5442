#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_EmailLogEntryAutomatedReportRelation(FIELD, HANDLE) \
    HANDLE(EmailLogEntries, First)

namespace orvane::db {

ORVANE_DB_RELATION(EmailLogEntryAutomatedReportRelation, 299, EmailLogEntry, AutomatedReportLogEntry, ORVANE_DB_ROW_EmailLogEntryAutomatedReportRelation)

} // namespace orvane::db
