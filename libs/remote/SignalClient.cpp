#include "libs/remote/SignalClient.h"

#include "libs/common/RemoteException.h"
#include "libs/remote/LogRedaction.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalConnection.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <exception>

namespace orvane::remote {

namespace signal_client_detail {

void callHandler(const std::shared_ptr<RemoteServiceBase>& service, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        qCritical() << "Push handler failed in" << service->getServiceName() << e.what();
    } catch (...) {
        qCritical() << "Push handler failed in" << service->getServiceName();
    }
}

void dropUnreadable(const QString& frame)
{
    qWarning().noquote() << "Dropped an unreadable push frame:" << LogRedaction::redact(frame);
}

} // namespace signal_client_detail

SignalClient::SignalClient(QObject* parent)
    : QObject(parent)
    , link(std::make_shared<SignalConnection::ClientLink>())
{
    link->client = this;
}

SignalClient::~SignalClient()
{
    deinitialize();
    // A frame being dispatched right now finishes before the client goes; later ones find no client.
    std::lock_guard<std::mutex> lock(link->mutex);
    link->client = nullptr;
}

void SignalClient::initialize(std::shared_ptr<common::ServerConfiguration> config, std::shared_ptr<QString> token,
                              QThread* thread)
{
    deinitialize();
    common::ServerConfiguration configuration;
    {
        std::lock_guard<std::mutex> lock(RemoteServiceBase::loginStateMutex());
        configuration = config ? *config : common::ServerConfiguration();
    }
    if (configuration.address.trimmed().isEmpty())
        throw common::RemoteException(QStringLiteral("No server is configured."), QStringLiteral("ConfigurationError"),
                                      QStringLiteral("The server address is empty."));
    QUrl url;
    url.setScheme(configuration.usesTls() ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(configuration.address.trimmed());
    if (configuration.signalingPort > 0)
        url.setPort(configuration.signalingPort);
    url.setPath(QStringLiteral("/signals"));
    if (!url.isValid())
        throw common::RemoteException(QStringLiteral("Invalid server address."), QStringLiteral("ConfigurationError"),
                                      url.errorString());
    if (!thread)
        thread = RemoteServiceBase::getWorkerThread();

    std::lock_guard<std::mutex> lock(mutex);
    connection = new SignalConnection(link, url, configuration, std::move(token), heartbeatTimeoutMs);
    connection->moveToThread(thread);
    SignalConnection* opening = connection;
    QMetaObject::invokeMethod(opening, [opening] { opening->open(); }, Qt::QueuedConnection);
}

void SignalClient::runOnChannel(const std::function<void(SignalConnection*)>& work)
{
    // Posted under the lock: deinitialize() cannot slip the channel's deletion in between.
    std::lock_guard<std::mutex> lock(mutex);
    SignalConnection* target = connection;
    if (!target)
        return;
    if (target->thread() == QThread::currentThread()) {
        work(target);
        return;
    }
    QMetaObject::invokeMethod(target, [target, work] { work(target); }, Qt::QueuedConnection);
}

void SignalClient::authenticate()
{
    runOnChannel(
        [](SignalConnection* channel) {
            channel->setAuthenticationWanted(true);
            channel->sendAuthenticate();
        });
}

void SignalClient::renewAuthToken()
{
    runOnChannel([](SignalConnection* channel) { channel->sendAuthenticate(); });
}

void SignalClient::reconnect()
{
    runOnChannel([](SignalConnection* channel) { channel->reopen(); });
}

void SignalClient::deinitialize()
{
    SignalConnection* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::swap(old, connection);
    }
    if (!old)
        return;
    // Never waits: the channel's thread may be busy delivering to the thread calling this.
    old->markClosing();
    old->deleteLater();
}

bool SignalClient::isConnected() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return connection && connection->isOpen();
}

int SignalClient::heartbeatTimeout() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return heartbeatTimeoutMs;
}

void SignalClient::setHeartbeatTimeout(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        heartbeatTimeoutMs = milliseconds > 0 ? milliseconds : defaultHeartbeatTimeoutMs;
    }
    const int timeout = heartbeatTimeout();
    runOnChannel([timeout](SignalConnection* channel) { channel->setHeartbeatTimeout(timeout); });
}

void SignalClient::registerService(RemoteServiceBase* service)
{
    std::lock_guard<std::mutex> lock(servicesMutex);
    if (!services.contains(service))
        services.append(service);
}

void SignalClient::unregisterService(RemoteServiceBase* service)
{
    std::lock_guard<std::mutex> lock(servicesMutex);
    services.removeAll(service);
}

QList<std::shared_ptr<RemoteServiceBase>> SignalClient::servicesFor(
    const std::function<bool(RemoteServiceBase*)>& accept)
{
    QList<std::shared_ptr<RemoteServiceBase>> found;
    std::lock_guard<std::mutex> lock(servicesMutex);
    for (RemoteServiceBase* service : services) {
        // A proxy being destroyed is still listed until its base unregisters it, but can no
        // longer be locked.
        std::shared_ptr<RemoteServiceBase> alive = service->weak_from_this().lock();
        if (alive && accept(alive.get()))
            found.append(alive);
    }
    return found;
}

void SignalClient::dispatchFrame(const QString& frame)
{
    using namespace signal_client_detail;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().size() != 1) {
        dropUnreadable(frame);
        return;
    }
    const QJsonObject root = document.object();
    const QString kind = root.begin().key();
    if (kind == QLatin1String("heartbeat"))
        return;
    const QJsonValue recordValue = root.begin().value();
    if ((kind != QLatin1String("signal") && kind != QLatin1String("callback")) || !recordValue.isObject()) {
        dropUnreadable(frame);
        return;
    }
    qDebug().noquote() << "Push frame received:" << LogRedaction::redact(frame);

    const QJsonObject record = recordValue.toObject();
    // Optional routing member: the service the frame is addressed to.
    const QString service = record.value(QStringLiteral("service")).toString();
    const auto named = [&service](RemoteServiceBase* candidate) {
        return service.isEmpty() || candidate->getServiceName() == service;
    };

    if (kind == QLatin1String("signal")) {
        const auto targets = servicesFor(named);
        if (targets.isEmpty()) {
            qWarning() << "No service receives the pushed signal"
                       << record.value(QStringLiteral("signalName")).toString() << service;
            return;
        }
        for (const auto& target : targets)
            callHandler(target, [&] { target->onSignalReceived(frame); });
        return;
    }

    const QUuid token(record.value(QStringLiteral("signalName")).toString());
    const bool removal = record.value(QStringLiteral("removed")).toBool(false);
    QList<std::shared_ptr<RemoteServiceBase>> targets;
    if (!token.isNull())
        targets = servicesFor([&token](RemoteServiceBase* candidate) { return candidate->holdsCallback(token); });
    if (targets.isEmpty() && !service.isEmpty())
        targets = servicesFor(named);
    if (targets.isEmpty()) {
        qDebug() << "No service holds the pushed callback" << token;
        return;
    }
    if (removal) {
        for (const auto& target : targets)
            callHandler(target, [&] { target->onCallbackRemoved(frame); });
    } else {
        const auto& target = targets.first();
        callHandler(target, [&] { target->onCallbackInvoked(frame); });
    }
}

} // namespace orvane::remote

#include "moc_SignalClient.cpp"
