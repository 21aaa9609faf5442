#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DataHandlingRuleAdminsRelation.h"

#define ORVANE_DB_ROW_AbstractDataHandlingRule(FIELD, LINK)                                         \
    FIELD(QString, Name)                                                                            \
    FIELD(int, Status)                                                                              \
    FIELD(int, OlderThan)                                                                           \
    FIELD(int, TimeUnit)                                                                            \
    FIELD(bool, SendEmailNotification)                                                              \
    FIELD(bool, CreateArchive)                                                                      \
    FIELD(QString, CustomEmailAddresses)                                                            \
    FIELD(QString, Language)                                                                        \
    LINK(Many, Administrators, Administrator, Administrator, DataHandlingRuleAdminsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(AbstractDataHandlingRule, Entity, 154, ORVANE_DB_ROW_AbstractDataHandlingRule, 155, 156, 157, 184, 185, 243, 244)

} // namespace orvane::db
