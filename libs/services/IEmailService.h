#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/entity/Administrator.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/EmailMessage.h"
#include "libs/services/EmailRecipient.h"
#include "libs/services/IEmailServiceMeta.h"
#include "serialization/records/SMTPConnection.h"

#include <QObject>

#include <memory>

namespace orvane::common {

// E-mail through the server: its SMTP settings, single mails and batches. The server sends.
class IEmailService : public sqnd::common::ITypedClientService<IEmailService, details::IEmailServiceMeta>
{
public:
    using Task = std::shared_ptr<sqnd::common::AsyncTask>;

    ~IEmailService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<SMTPConnection>> getSMTPConnection() = 0;
    virtual Task setSMTPConnection(SMTPConnection connection) = 0;
    virtual Task testConnection() = 0;
    virtual Task sendToAddress(EmailRecipient to, EmailMessage message, SMTPConnection conn) = 0;
    virtual Task sendToAddress(EmailRecipient to, EmailMessage message) = 0;
    virtual Task sendToAdmin(std::shared_ptr<db::Administrator> to, EmailMessage message) = 0;
    // Blocks the caller until the server has answered (or the call's time limit ran out).
    virtual void initBatchEmailType(BatchEmailType kind, int batchCollection) = 0;
    virtual Task sendBatch(EmailRecipient to, EmailMessage message, QString url, BatchEmailType kind,
                           bool isAssessNecessary) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IEmailService, "common::IEmailService")
