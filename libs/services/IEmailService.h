#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/entity/Administrator.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/EmailMessage.h"
#include "libs/services/EmailRecipient.h"
#include "libs/services/IEmailServiceMeta.h"
#include "libs/services/IEmailServiceMethods.h"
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

    ORVANE_EMAIL_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
    // Served by the server's own side only.
    virtual Task sendToAddress(EmailRecipient to, EmailMessage message) = 0;
    // Blocks the caller until the server has answered (or the call's time limit ran out).
    virtual void initBatchEmailType(BatchEmailType kind, int batchCollection) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IEmailService, "common::IEmailService")
