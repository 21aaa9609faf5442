#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_EmailLogEntry(FIELD, LINK) \
    FIELD(int, Status)                           \
    FIELD(QDateTime, Timestamp)                  \
    FIELD(QString, Language)                     \
    FIELD(QString, RecipientEmail)

namespace orvane::db {

ORVANE_DB_ENTITY(EmailLogEntry, Entity, 174, ORVANE_DB_ROW_EmailLogEntry, )

} // namespace orvane::db
