#include "libs/remote/RemoteServiceBase.h"

#include "libs/common/AccessDeniedException.h"
#include "libs/common/DataSet.h"
#include "libs/common/RemoteException.h"
#include "libs/common/RequestCanceledException.h"
#include "libs/common/ServerControlService.h"
#include "libs/remote/HttpExchange.h"
#include "libs/remote/HttpTransport.h"
#include "libs/remote/LogRedaction.h"
#include "libs/remote/ServiceConfigLock.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTask.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>

namespace orvane::remote {

std::shared_ptr<QString> RemoteServiceBase::currentToken = std::make_shared<QString>();
std::shared_ptr<int> RemoteServiceBase::currentCompanyId = std::make_shared<int>(-1);
std::shared_ptr<common::ServerConfiguration> RemoteServiceBase::config =
    std::make_shared<common::ServerConfiguration>();

namespace remote_service_base_detail {

std::mutex workerMutex;
QThread* workerThread = nullptr;
bool workerPostRoutineAdded = false;

void stopWorkerThread()
{
    QThread* stopping = nullptr;
    {
        std::lock_guard<std::mutex> lock(workerMutex);
        if (!workerThread || QThread::currentThread() == workerThread)
            return;
        std::swap(stopping, workerThread);
    }
    stopping->quit();
    stopping->wait();
    delete stopping;
}

bool isValidRemoteName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

QUrl serverUrl(const common::ServerConfiguration& configuration, const QString& path)
{
    QUrl url;
    url.setScheme(configuration.usesTls() ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(configuration.address.trimmed());
    if (configuration.port > 0)
        url.setPort(configuration.port);
    url.setPath(path);
    return url;
}

// Credentials go only to the configured server, never to any other URL handed in.
bool isConfiguredServer(const QUrl& url, const common::ServerConfiguration& configuration)
{
    if (configuration.address.trimmed().isEmpty())
        return false;
    const QUrl server = serverUrl(configuration, QString());
    return url.scheme().compare(server.scheme(), Qt::CaseInsensitive) == 0
           && url.host().compare(server.host(), Qt::CaseInsensitive) == 0 && url.port(-1) == server.port(-1);
}

// The server whose confirmed certificate a request may accept: the one in use, when the URL is its.
common::ServerConfiguration pinnedServerFor(const QUrl& url)
{
    const common::ServerConfiguration configuration =
        ServiceConfigLock::active().value_or(RemoteServiceBase::getConfig());
    return isConfiguredServer(url, configuration) ? configuration : common::ServerConfiguration();
}

QNetworkRequest buildRequest(const QUrl& url, const std::optional<QUuid>& requestId)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!ServiceConfigLock::active() && isConfiguredServer(url, RemoteServiceBase::getConfig())) {
        const QString token = RemoteServiceBase::getCurrentToken();
        if (!token.isEmpty())
            request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8());
        const int companyId = RemoteServiceBase::getCurrentCompanyId();
        if (companyId != -1)
            request.setRawHeader(QByteArrayLiteral("X-Company-Id"), QByteArray::number(companyId));
    }
    if (requestId && !requestId->isNull())
        request.setRawHeader(QByteArrayLiteral("X-Request-Id"), requestId->toString(QUuid::WithoutBraces).toLatin1());
    return request;
}

// The failure of an exchange as the exception the callers expect (null for a success).
std::exception_ptr failureOf(const HttpExchange::Result& result, const QUrl& url)
{
    const QString target = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    switch (result.outcome) {
    case HttpExchange::Outcome::Replied:
        if (result.status >= 200 && result.status < 300)
            return nullptr;
        if (result.status == 401)
            return std::make_exception_ptr(common::AccessDeniedException(
                QStringLiteral("Access denied: %1").arg(target),
                QStringLiteral("HTTP status %1 %2").arg(result.status).arg(result.reason).trimmed()));
        return std::make_exception_ptr(common::RemoteException(
            QStringLiteral("Remote call failed: %1").arg(target), QStringLiteral("HttpStatusError"),
            QStringLiteral("HTTP status %1 %2").arg(result.status).arg(result.reason).trimmed()));
    case HttpExchange::Outcome::TimedOut:
        return std::make_exception_ptr(common::RemoteException(QStringLiteral("Remote call timed out: %1").arg(target),
                                                               QStringLiteral("TimeoutError"), result.errorText));
    case HttpExchange::Outcome::Failed:
        return std::make_exception_ptr(common::RemoteException(QStringLiteral("Remote call failed: %1").arg(target),
                                                               QStringLiteral("NetworkError"), result.errorText));
    case HttpExchange::Outcome::Canceled:
        return std::make_exception_ptr(common::RequestCanceledException());
    case HttpExchange::Outcome::Pending:
        break;
    }
    return std::make_exception_ptr(common::RemoteException(QStringLiteral("Remote call failed: %1").arg(target),
                                                           QStringLiteral("NetworkError"),
                                                           QStringLiteral("No outcome")));
}

void logFailure(const HttpExchange::Result& result, const QUrl& url, bool asWarning)
{
    const QString target = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    const QString what = result.outcome == HttpExchange::Outcome::Replied
                             ? QStringLiteral("HTTP status %1").arg(result.status)
                             : result.errorText;
    if (asWarning)
        qWarning() << "Remote request failed:" << target << what;
    else
        qDebug() << "Remote request failed:" << target << what;
    if (result.outcome == HttpExchange::Outcome::Replied && !result.body.isEmpty())
        qDebug().noquote() << "HTTP error response:" << LogRedaction::redact(result.body);
}

} // namespace remote_service_base_detail

// Login state ------------------------------------------------------------------

std::mutex& RemoteServiceBase::loginStateMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString RemoteServiceBase::getCurrentToken()
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    return currentToken ? *currentToken : QString();
}

void RemoteServiceBase::setCurrentToken(const QString& token)
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    if (!currentToken)
        currentToken = std::make_shared<QString>();
    *currentToken = token;
}

int RemoteServiceBase::getCurrentCompanyId()
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    return currentCompanyId ? *currentCompanyId : -1;
}

void RemoteServiceBase::setCurrentCompanyId(int companyId)
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    if (!currentCompanyId)
        currentCompanyId = std::make_shared<int>(-1);
    *currentCompanyId = companyId;
}

common::ServerConfiguration RemoteServiceBase::getConfig()
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    return config ? *config : common::ServerConfiguration();
}

void RemoteServiceBase::setConfig(const common::ServerConfiguration& configuration)
{
    std::lock_guard<std::mutex> lock(loginStateMutex());
    if (!config)
        config = std::make_shared<common::ServerConfiguration>();
    *config = configuration;
}

// Threads ----------------------------------------------------------------------

QThread* RemoteServiceBase::getWorkerThread()
{
    using namespace remote_service_base_detail;
    std::lock_guard<std::mutex> lock(workerMutex);
    if (!workerThread) {
        workerThread = new QThread;
        workerThread->setObjectName(QStringLiteral("remote-push"));
        workerThread->start();
        if (!workerPostRoutineAdded && QCoreApplication::instance()) {
            qAddPostRoutine(&stopWorkerThread);
            workerPostRoutineAdded = true;
        }
    }
    return workerThread;
}

void RemoteServiceBase::initRemoteProxy()
{
    HttpTransport::instance().start();
    getWorkerThread();
}

void RemoteServiceBase::deinitRemoteProxy()
{
    HttpTransport::instance().stop();
    remote_service_base_detail::stopWorkerThread();
}

void RemoteServiceBase::cancelRequestsInFlight()
{
    HttpTransport::instance().cancelAll();
}

int RemoteServiceBase::getDefaultRequestTimeout()
{
    return HttpTransport::instance().defaultTimeout();
}

void RemoteServiceBase::setDefaultRequestTimeout(int milliseconds)
{
    HttpTransport::instance().setDefaultTimeout(milliseconds);
}

// Construction -----------------------------------------------------------------

RemoteServiceBase::RemoteServiceBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                     std::shared_ptr<common::ServerControlService> serverControlService,
                                     std::shared_ptr<SignalClient> signalClient, const QString& serviceName)
    : taskService(std::move(taskService))
    , serverControlService(std::move(serverControlService))
    , signalClient(std::move(signalClient))
    , serviceName(serviceName)
{
    if (this->signalClient) {
        this->signalClient->registerService(this);
        if (this->serverControlService) {
            // Every proxy shares the one push channel; the first one wires its state through.
            QObject::connect(this->signalClient.get(), &SignalClient::serverLost, this->serverControlService.get(),
                             &common::ServerControlService::serverLost, Qt::UniqueConnection);
            QObject::connect(this->signalClient.get(), &SignalClient::serverDisconnected,
                             this->serverControlService.get(), &common::ServerControlService::serverDisconnected,
                             Qt::UniqueConnection);
        }
    }
}

RemoteServiceBase::~RemoteServiceBase()
{
    if (signalClient)
        signalClient->unregisterService(this);
}

// Transport --------------------------------------------------------------------

QString RemoteServiceBase::makeUrl(const QString& service, const QString& method) const
{
    using namespace remote_service_base_detail;
    // The names become a URL path: nothing but plain identifiers may get there.
    if (!isValidRemoteName(service) || !isValidRemoteName(method))
        throw std::invalid_argument(QStringLiteral("Invalid remote name: %1/%2").arg(service, method).toStdString());
    const common::ServerConfiguration configuration = ServiceConfigLock::active().value_or(getConfig());
    if (configuration.address.trimmed().isEmpty())
        throw common::RemoteException(QStringLiteral("No server is configured."), QStringLiteral("ConfigurationError"),
                                      QStringLiteral("The server address is empty."));
    const QUrl url = serverUrl(configuration, QStringLiteral("/api/%1/%2").arg(service, method));
    if (!url.isValid())
        throw common::RemoteException(QStringLiteral("Invalid server address."), QStringLiteral("ConfigurationError"),
                                      url.errorString());
    return url.toString(QUrl::FullyEncoded);
}

QByteArray RemoteServiceBase::sendHttpRequest(const QUrl& url, const QByteArray& body, std::optional<QUuid> requestId,
                                              bool raiseFailures)
{
    using namespace remote_service_base_detail;
    HttpTransport& transport = HttpTransport::instance();
    if (QThread::currentThread() == transport.thread())
        throw std::logic_error("A blocking request cannot be made on the network thread.");

    auto exchange = std::make_shared<HttpExchange>(buildRequest(url, requestId), body, transport.defaultTimeout());
    exchange->setServer(pinnedServerFor(url));
    const bool tracked = requestId && !requestId->isNull();
    if (tracked) {
        std::lock_guard<std::mutex> lock(pendingMutex);
        auto it = pendingRequests.find(*requestId);
        if (it == pendingRequests.end()) {
            PendingRequest transient;
            transient.transient = true;
            transient.exchange = exchange;
            pendingRequests.insert(*requestId, transient);
        } else {
            if (it->canceled)
                throw common::RequestCanceledException();
            it->exchange = exchange;
        }
    }
    struct Detach
    {
        RemoteServiceBase* self;
        const std::optional<QUuid>& id;
        bool tracked;
        ~Detach()
        {
            if (!tracked)
                return;
            std::lock_guard<std::mutex> lock(self->pendingMutex);
            auto it = self->pendingRequests.find(*id);
            if (it == self->pendingRequests.end())
                return;
            if (it->transient)
                self->pendingRequests.erase(it);
            else
                it->exchange.reset();
        }
    } detach{this, requestId, tracked};

    transport.send(exchange);
    const HttpExchange::Result result = exchange->wait();
    if (result.outcome == HttpExchange::Outcome::Canceled)
        throw common::RequestCanceledException();
    if (result.outcome == HttpExchange::Outcome::Replied && result.status == 401)
        reportRefusedToken(exchange->request().rawHeader(QByteArrayLiteral("Authorization")));
    if (const std::exception_ptr failure = failureOf(result, url)) {
        logFailure(result, url, !raiseFailures);
        if (raiseFailures)
            std::rethrow_exception(failure);
        return QByteArray();
    }
    return result.body;
}

void RemoteServiceBase::reportRefusedToken(const QByteArray& sentAuthorization)
{
    // A login sends no token, and a late refusal of an earlier session's token says nothing
    // about the session now open.
    if (sentAuthorization.isEmpty() || !serverControlService
        || sentAuthorization != QByteArrayLiteral("Bearer ") + getCurrentToken().toUtf8())
        return;
    qWarning().noquote() << "The server refused the session's token in" << serviceName;
    const std::shared_ptr<common::ServerControlService> control = serverControlService;
    QMetaObject::invokeMethod(
        control.get(), [control] { Q_EMIT control->serverForgotUs(); }, Qt::QueuedConnection);
}

void RemoteServiceBase::remoteCallAndForget(const QString& service, const QString& method, const QString& body,
                                            bool reportFailures, std::optional<QUuid> requestId)
{
    using namespace remote_service_base_detail;
    const QUrl url(makeUrl(service, method));
    const QByteArray bytes = body.toUtf8();
    qDebug().noquote() << "Fire-and-forget request:" << url.toDisplayString() << LogRedaction::redact(body);
    auto exchange = std::make_shared<HttpExchange>(buildRequest(url, requestId), bytes,
                                                   HttpTransport::instance().defaultTimeout());
    exchange->setServer(pinnedServerFor(url));
    exchange->setCompletionHandler([url, reportFailures](const HttpExchange::Result& result) {
        if (failureOf(result, url))
            logFailure(result, url, reportFailures);
    });
    HttpTransport::instance().send(exchange);
}

// Nothing is kept of the change set: the server reports its persisting by the set's token,
// which is all the log needs to tie the two together.
void RemoteServiceBase::manageDataSet(std::shared_ptr<common::DataSet> dataSet)
{
    if (!dataSet) {
        qDebug() << "Data set handed over in" << serviceName << "is empty";
        return;
    }
    qDebug() << "Data set handed over in" << serviceName << dataSet->getToken() << "with"
             << dataSet->getEntities().size() << "entity types and" << dataSet->getRelations().size()
             << "relation types";
}

// Calls in flight --------------------------------------------------------------

RemoteServiceBase::PendingTaskLock::PendingTaskLock(std::weak_ptr<RemoteServiceBase> proxy,
                                                    std::shared_ptr<sqnd::common::AsyncTask> task)
    : proxy(std::move(proxy))
    , id(QUuid::createUuid())
{
    if (auto owner = this->proxy.lock())
        owner->registerPending(id, task);
}

RemoteServiceBase::PendingTaskLock::~PendingTaskLock()
{
    release();
}

QUuid RemoteServiceBase::PendingTaskLock::getId() const
{
    return id;
}

void RemoteServiceBase::PendingTaskLock::setFinished()
{
    finished = true;
    release();
}

void RemoteServiceBase::PendingTaskLock::release() noexcept
{
    try {
        if (auto owner = proxy.lock())
            owner->unregisterPending(id);
    } catch (...) {
        // Nothing to report: the call is over either way.
    }
}

void RemoteServiceBase::registerPending(const QUuid& id, const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    PendingRequest entry;
    entry.task = task;
    entry.taskKey = task.get();
    std::lock_guard<std::mutex> lock(pendingMutex);
    // Registered before the state is read: a cancellation either finds this entry or has
    // already ended the task.
    if (task) {
        const auto state = task->getState();
        entry.canceled = state == sqnd::common::AsyncTask::Canceled || state == sqnd::common::AsyncTask::TimedOut
                         || state == sqnd::common::AsyncTask::Terminated;
    }
    pendingRequests.insert(id, entry);
}

void RemoteServiceBase::unregisterPending(const QUuid& id)
{
    std::lock_guard<std::mutex> lock(pendingMutex);
    pendingRequests.remove(id);
}

void RemoteServiceBase::cancelPending(const std::shared_ptr<sqnd::common::AsyncTask>& task, const QUuid& requestId)
{
    std::shared_ptr<HttpExchange> exchange;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        auto it = requestId.isNull() ? pendingRequests.end() : pendingRequests.find(requestId);
        if (it == pendingRequests.end() && task) {
            for (auto candidate = pendingRequests.begin(); candidate != pendingRequests.end(); ++candidate) {
                if (candidate->taskKey == task.get()) {
                    it = candidate;
                    break;
                }
            }
        }
        if (it == pendingRequests.end())
            return;
        it->canceled = true;
        exchange = it->exchange;
    }
    if (exchange && exchange->cancel())
        HttpTransport::instance().abort(exchange);
}

void RemoteServiceBase::handleAsyncTaskCancellation(std::shared_ptr<sqnd::common::AsyncTask> task, QUuid requestId)
{
    cancelPending(task, requestId);
}

void RemoteServiceBase::handleAsyncTaskTermination(std::shared_ptr<sqnd::common::AsyncTask> task, QUuid requestId)
{
    cancelPending(task, requestId);
}

// Push side --------------------------------------------------------------------

QPair<QString, std::optional<QString>> RemoteServiceBase::getSignalName(const QString& message, const QString& root)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {QString(), std::nullopt};
    const QJsonValue record = document.object().value(root);
    if (!record.isObject())
        return {QString(), std::nullopt};
    const QJsonValue name = record.toObject().value(QStringLiteral("signalName"));
    if (!name.isString())
        return {QString(), std::nullopt};
    QString text = name.toString();
    if (text.isNull())
        text = QLatin1String(""); // present but empty: still a name
    std::optional<QString> typeName;
    const QJsonValue type = record.toObject().value(QStringLiteral("typeInfo"));
    if (type.isString())
        typeName = type.toString();
    return {text, typeName};
}

bool RemoteServiceBase::holdsCallback(const QUuid& token)
{
    std::lock_guard<std::mutex> lock(callbackMutex);
    return callbacks.contains(token);
}

void RemoteServiceBase::datasetPersisting(const QString& token)
{
    qDebug() << "Data set persisting in" << serviceName << token;
}

void RemoteServiceBase::datasetPersisted(const QString& token)
{
    qDebug() << "Data set persisted in" << serviceName << token;
}

// A proxy without signals of its own: every signal is unknown to it.
void RemoteServiceBase::onSignalReceived(const QString& message)
{
    const auto signal = getSignalName(message, QStringLiteral("signal"));
    qDebug() << qPrintable(QStringLiteral("Signal received in ") + serviceName) << signal.first
             << (signal.second ? *signal.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    if (signal.first.isNull())
        qWarning() << "Signal data error in" << serviceName;
    else
        qWarning() << "No signal with name" << signal.first << "is present in" << serviceName;
}

// A proxy without callback types of its own: nothing can be delivered.
void RemoteServiceBase::onCallbackInvoked(const QString& message)
{
    const auto callback = getSignalName(message, QStringLiteral("callback"));
    qDebug() << qPrintable(QStringLiteral("Callback invoked in ") + serviceName) << callback.first
             << (callback.second ? *callback.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    if (callback.first.isNull())
        qWarning() << "Callback data error in" << serviceName;
    else if (callback.second)
        qWarning() << "No callback with type" << *callback.second << "is defined in" << serviceName;
    else
        qWarning() << "No callback without type is defined in" << serviceName;
}

// The server dropped a callback: detach its removal action (nothing goes back to the server),
// forget it and clean it up outside the lock.
void RemoteServiceBase::onCallbackRemoved(const QString& message)
{
    qDebug() << qPrintable(QStringLiteral("Callback removed in ") + serviceName);
    qDebug().noquote() << LogRedaction::redact(message);
    try {
        const auto callback = getSignalName(message, QStringLiteral("callback"));
        if (callback.first.isNull())
            throw std::runtime_error("unreadable callback removal");
        const QUuid token(callback.first);
        std::shared_ptr<common::ICallback> removed;
        {
            std::lock_guard<std::mutex> lock(callbackMutex);
            auto it = callbacks.find(token);
            if (it != callbacks.end()) {
                removed = it.value();
                const sqnd::common::DelegateConnection connection = callbackConnections.value(token);
                if (removed && !removed->isRemoved())
                    removed->removeCleanup(connection);
                callbacks.erase(it);
                callbackConnections.remove(token);
            }
        }
        if (removed)
            removed->doCleanup();
    } catch (...) {
        qCritical() << "Error while removing a callback in" << serviceName;
    }
}

} // namespace orvane::remote

#include "moc_RemoteServiceBase.cpp"
