#include "remote/small/RemoteEmailService.h"

#include "libs/common/RemoteException.h"
#include "remote/small/SmallRequests.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace orvane::remote {

namespace email_detail {

// Cancels one request when it has not ended within its time limit.
class RequestWatchdog
{
public:
    RequestWatchdog(RemoteServiceBase* client, const QUuid& requestId, int milliseconds)
        : thread([this, client, requestId, milliseconds] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return done; })) {
                expired = true;
                lock.unlock();
                client->handleAsyncTaskCancellation(nullptr, requestId);
            }
        })
    {
    }

    ~RequestWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
    }

    bool hasExpired()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return expired;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    bool expired = false;
    std::thread thread;
};

} // namespace email_detail

RemoteEmailService::RemoteEmailService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                       std::shared_ptr<common::ServerControlService> serverControlService,
                                       std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("EmailService"))
{
}

RemoteEmailService::~RemoteEmailService() = default;

#define ORVANE_REMOTE_CLIENT RemoteEmailService
ORVANE_EMAIL_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

RemoteEmailService::Task RemoteEmailService::sendToAddress(common::EmailRecipient, common::EmailMessage)
{
    throwNotSupported();
}

// Blocks the caller: bounded, so a silent server cannot hold the caller's thread for good.
void RemoteEmailService::initBatchEmailType(common::BatchEmailType kind, int batchCollection)
{
    small::email::initBatchEmailType row;
    row.kind = kind;
    row.batchCollection = batchCollection;
    const QString body = small::email::encode(row);
    const QUuid requestId = QUuid::createUuid();
    const int limit = std::min(BatchEmailTypeTimeoutMs, std::max(1, getDefaultRequestTimeout()));
    email_detail::RequestWatchdog watchdog(this, requestId, limit);
    try {
        remoteEnvelopeCall<void>(serviceName, QStringLiteral("initBatchEmailType"), body, false, false, requestId);
    } catch (const common::RequestCanceledException&) {
        if (!watchdog.hasExpired())
            throw;
        throw common::RemoteException(QStringLiteral("EmailService::initBatchEmailType got no answer in time"),
                                      QStringLiteral("TimeoutError"),
                                      QStringLiteral("No answer within %1 ms").arg(limit));
    }
}

} // namespace orvane::remote

#include "moc_RemoteEmailService.cpp"
