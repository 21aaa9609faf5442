#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/entity/Administrator.h"
#include "libs/services/EmailMessage.h"
#include "libs/services/EmailRecipient.h"
#include "libs/services/ServiceMethodRows.h"
#include "serialization/records/SMTPConnection.h"

#include <QString>

#include <memory>

// The remote methods of IEmailService that are plain calls, one row each (ServiceMethodRows.h). The
// three-argument sendToAddress travels as "sendToAddress_2".
#define ORVANE_EMAIL_METHODS(RESULT_METHOD, VOID_METHOD)                                                            \
    RESULT_METHOD(orvane::common::SMTPConnection, getSMTPConnection, small::email::getSMTPConnection, ())            \
    VOID_METHOD(setSMTPConnection, small::email::setSMTPConnection, (orvane::common::SMTPConnection, connection))     \
    VOID_METHOD(testConnection, small::email::testConnection, ())                                                    \
    VOID_METHOD(sendToAddress, small::email::sendToAddress_2, (orvane::common::EmailRecipient, to),                  \
                (orvane::common::EmailMessage, message), (orvane::common::SMTPConnection, conn))                     \
    VOID_METHOD(sendToAdmin, small::email::sendToAdmin, (std::shared_ptr<orvane::db::Administrator>, to, to.value),  \
                (orvane::common::EmailMessage, message))                                                             \
    VOID_METHOD(sendBatch, small::email::sendBatch, (orvane::common::EmailRecipient, to),                            \
                (orvane::common::EmailMessage, message), (QString, url), (orvane::common::BatchEmailType, kind),     \
                (bool, isAssessNecessary))
