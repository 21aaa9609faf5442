#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/EmailLogEntryAutomatedReportRelation.h"

#define ORVANE_DB_ROW_AutomatedReportLogEntry(FIELD, LINK)                                                   \
    FIELD(QDateTime, Timestamp)                                                                              \
    LINK(Many, EmailLogEntries, EmailLogEntrie, EmailLogEntry, EmailLogEntryAutomatedReportRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AutomatedReportLogEntry, Entity, 173, ORVANE_DB_ROW_AutomatedReportLogEntry, )

} // namespace orvane::db
