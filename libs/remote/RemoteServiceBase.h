#pragma once

#include "libs/common/ICallback.h"
#include "libs/common/ServerConfiguration.h"
#include "libs/tasks/DelegateConnection.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace sqnd::common {
class AsyncTask;
class AsyncTaskService;
} // namespace sqnd::common

namespace orvane::common {
class DataSet;
class ServerControlService;
} // namespace orvane::common

namespace orvane::remote {

class HttpExchange;
class SignalClient;
template<class T>
struct Envelope;

// Base of every service proxy: the HTTP transport of its calls, the tracking and cancellation
// of calls in flight, the callback registry, and the hooks through which the push channel
// hands over pushed messages. Always owned by a std::shared_ptr.
class RemoteServiceBase : public QObject, public std::enable_shared_from_this<RemoteServiceBase>
{
    Q_OBJECT
public:
    // Marks one call in flight: gives the call its request identifier and lets the task's
    // cancellation reach the request. Built at the start of a call body; safe to destroy on
    // every path.
    class PendingTaskLock
    {
    public:
        PendingTaskLock(std::weak_ptr<RemoteServiceBase> proxy, std::shared_ptr<sqnd::common::AsyncTask> task);
        ~PendingTaskLock();

        PendingTaskLock(const PendingTaskLock&) = delete;
        PendingTaskLock& operator=(const PendingTaskLock&) = delete;

        QUuid getId() const;
        // Marks a normal or cancelled end.
        void setFinished();

    private:
        void release() noexcept;

        std::weak_ptr<RemoteServiceBase> proxy;
        QUuid id;
        bool finished = false;
    };

    RemoteServiceBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                      std::shared_ptr<common::ServerControlService> serverControlService,
                      std::shared_ptr<SignalClient> signalClient, const QString& serviceName);
    ~RemoteServiceBase() override;

    const QString& getServiceName() const { return serviceName; }

    // Process-wide login state and server, read by every request. Write them through the
    // setters (or under loginStateMutex()): requests read them from many threads.
    static std::shared_ptr<QString> currentToken;
    static std::shared_ptr<int> currentCompanyId;
    static std::shared_ptr<common::ServerConfiguration> config;

    static std::mutex& loginStateMutex();
    static QString getCurrentToken();
    static void setCurrentToken(const QString& token);
    static int getCurrentCompanyId();
    static void setCurrentCompanyId(int companyId);
    static common::ServerConfiguration getConfig();
    static void setConfig(const common::ServerConfiguration& configuration);

    // The thread on which the push channel works.
    static QThread* getWorkerThread();
    // Starts the remote layer's threads (again); calling it twice is harmless.
    static void initRemoteProxy();
    // Fails the requests still under way and stops the remote layer's threads.
    static void deinitRemoteProxy();
    // Cancels every request under way: their calls end with RequestCanceledException.
    static void cancelRequestsInFlight();

    // Time limit of a request in ms when the caller sets none.
    static int getDefaultRequestTimeout();
    static void setDefaultRequestTimeout(int milliseconds);

    // The push record's name under the root ("signal" or "callback"), null when the message
    // cannot be read, and its optional type name.
    static QPair<QString, std::optional<QString>> getSignalName(const QString& message, const QString& root);

    // The reaction to a cancelled, timed-out or terminated call: the request in flight (or
    // the one about to be sent) ends with RequestCanceledException.
    void handleAsyncTaskCancellation(std::shared_ptr<sqnd::common::AsyncTask> task, QUuid requestId);
    void handleAsyncTaskTermination(std::shared_ptr<sqnd::common::AsyncTask> task, QUuid requestId);

public Q_SLOTS:
    virtual void datasetPersisting(const QString& token);
    virtual void datasetPersisted(const QString& token);
    // Pushed messages, called by the push channel on its own thread with the whole message.
    virtual void onSignalReceived(const QString& message);
    virtual void onCallbackInvoked(const QString& message);
    virtual void onCallbackRemoved(const QString& message);

protected:
    // "<http|https>://<address>:<port>/api/<service>/<method>" for the current server (or the
    // one of this thread's ServiceConfigLock). Thread-safe.
    QString makeUrl(const QString& service, const QString& method) const;

    // Posts the body and returns the reply's body; blocks the calling thread (never the network
    // thread). With raiseFailures, a 401 raises AccessDeniedException and any other failure
    // RemoteException; without it failures are logged and an empty body is returned. A
    // cancelled call always raises RequestCanceledException.
    QByteArray sendHttpRequest(const QUrl& url, const QByteArray& body, std::optional<QUuid> requestId,
                               bool raiseFailures);

    // Sends without waiting for the reply. With reportFailures a failed exchange is logged as a
    // warning, otherwise at debug level. Throws when the request cannot be built.
    void remoteCallAndForget(const QString& service, const QString& method, const QString& body, bool reportFailures,
                             std::optional<QUuid> requestId);

    // One typed call: posts the body to the method's URL and decodes the reply envelope. A
    // non-zero code raises APIException, an undecodable reply RemoteException
    // ("SerializationException"); transport failures and cancellation pass through unchanged.
    // Defined in "remote/core/RemoteEnvelopeCall.h", which the proxies include.
    template<class T>
    Envelope<T> remoteEnvelopeCall(const QString& serviceName, const QString& methodName, const QString& body,
                                   bool suppressRequestLog, bool suppressResponseLog,
                                   std::optional<QUuid> requestId);

    // Receives the change set a saving call is about to send (also a null one).
    void manageDataSet(std::shared_ptr<common::DataSet> dataSet);

    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<common::ServerControlService> serverControlService;
    std::shared_ptr<SignalClient> signalClient;
    const QString serviceName;

    // Callback registry: token -> callback and token -> connection of its removal action,
    // both guarded by callbackMutex. The other names are the same members.
    QMap<QUuid, std::shared_ptr<common::ICallback>> callbacks;
    QMap<QUuid, sqnd::common::DelegateConnection> callbackConnections;
    std::mutex callbackMutex;
    QMap<QUuid, std::shared_ptr<common::ICallback>>& callbackRegistry = callbacks;
    QMap<QUuid, sqnd::common::DelegateConnection>& callbackCleanupConnections = callbackConnections;
    QMap<QUuid, sqnd::common::DelegateConnection>& callbackCleanups = callbackConnections;
    std::mutex& callbackRegistryMutex = callbackMutex;
    std::mutex& callbacksMutex = callbackMutex;

private:
    friend class SignalClient;

    struct PendingRequest
    {
        std::weak_ptr<sqnd::common::AsyncTask> task;
        const void* taskKey = nullptr;
        bool canceled = false;
        bool transient = false; // made by sendHttpRequest for an identifier without a lock
        std::shared_ptr<HttpExchange> exchange;
    };

    // A 401 to a call that carried the current session's token: the server has forgotten the session.
    void reportRefusedToken(const QByteArray& sentAuthorization);
    void registerPending(const QUuid& id, const std::shared_ptr<sqnd::common::AsyncTask>& task);
    void unregisterPending(const QUuid& id);
    void cancelPending(const std::shared_ptr<sqnd::common::AsyncTask>& task, const QUuid& requestId);
    // Whether the token is in the callback registry (asked by the push channel).
    bool holdsCallback(const QUuid& token);

    std::mutex pendingMutex;
    QHash<QUuid, PendingRequest> pendingRequests;
};

} // namespace orvane::remote
