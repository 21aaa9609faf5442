#pragma once

#include "libs/services/IEmailService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "EmailService". The SMTP settings travel with their password: those bodies never
// reach the log.
class RemoteEmailService : public SmallServiceClient, public common::IEmailService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IEmailService)

public:
    // The longest initBatchEmailType blocks its caller (less when requests have a shorter limit).
    static constexpr int BatchEmailTypeTimeoutMs = 30000;

    RemoteEmailService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                       std::shared_ptr<common::ServerControlService> serverControlService,
                       std::shared_ptr<SignalClient> signalClient);
    ~RemoteEmailService() override;

    std::shared_ptr<sqnd::common::AsyncFunction<common::SMTPConnection>> getSMTPConnection() override;
    Task setSMTPConnection(common::SMTPConnection connection) override;
    Task testConnection() override;
    Task sendToAddress(common::EmailRecipient to, common::EmailMessage message, common::SMTPConnection conn) override;
    Task sendToAddress(common::EmailRecipient to, common::EmailMessage message) override;
    Task sendToAdmin(std::shared_ptr<db::Administrator> to, common::EmailMessage message) override;
    void initBatchEmailType(common::BatchEmailType kind, int batchCollection) override;
    Task sendBatch(common::EmailRecipient to, common::EmailMessage message, QString url, common::BatchEmailType kind,
                   bool isAssessNecessary) override;
};

} // namespace orvane::remote
