#include "tests/support/FakeServer.h"

#include "tests/support/FakeServerEngine.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>

#include <algorithm>
#include <stdexcept>

namespace orvane::test {

namespace fake_server_detail {

const QString apiPrefix = QStringLiteral("/api/");
const QString versionPath = QStringLiteral("/api/version");

bool requestMatches(const FakeServer::Request& request, const QString& key)
{
    return key.startsWith(QLatin1Char('/')) ? request.path == key : request.serviceMethod() == key;
}

FakeServerScenario::Answer errorAnswer(const QString& text, int status)
{
    return FakeServerScenario::Answer::raw(
        QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact), status);
}

QByteArray compactFrame(const char* root, const QJsonObject& content)
{
    return QJsonDocument(QJsonObject{{QLatin1String(root), content}}).toJson(QJsonDocument::Compact);
}

} // namespace fake_server_detail

// Request ----------------------------------------------------------------------

QString FakeServer::Request::serviceMethod() const
{
    if (!path.startsWith(fake_server_detail::apiPrefix))
        return QString();
    const QStringList parts = path.mid(fake_server_detail::apiPrefix.size()).split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return QString();
    return parts.join(QLatin1Char('/'));
}

QByteArray FakeServer::Request::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

bool FakeServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QJsonObject FakeServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

// Lifetime ---------------------------------------------------------------------

FakeServer::FakeServer(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<orvane::test::FakeServer::Request>("orvane::test::FakeServer::Request");
    m_thread.setObjectName(QStringLiteral("fake-server"));
    m_threadContext = new QObject;
    m_threadContext->moveToThread(&m_thread);
    m_thread.start();
}

FakeServer::~FakeServer()
{
    stop();
    m_thread.quit();
    m_thread.wait();
    delete m_threadContext;
}

void FakeServer::runInServerThread(const std::function<void()>& work) const
{
    if (QThread::currentThread() == &m_thread)
        work();
    else
        QMetaObject::invokeMethod(m_threadContext, work, Qt::BlockingQueuedConnection);
}

void FakeServer::start(quint16 httpPort, quint16 wsPort)
{
    QString error;
    runInServerThread([&] {
        if (m_engine) {
            error = QStringLiteral("already running");
            return;
        }
        auto* engine = new FakeServerEngine(*this);
        error = engine->listen(httpPort, wsPort);
        if (!error.isEmpty()) {
            delete engine;
            return;
        }
        m_engine = engine;
        QMutexLocker lock(&m_mutex);
        m_httpPort = engine->httpPort();
        m_wsPort = engine->wsPort();
        m_running = true;
        engine->applyHeartbeat(m_heartbeatMs, m_heartbeatsOn);
    });
    if (!error.isEmpty())
        throw std::runtime_error("Fake server cannot start: " + error.toStdString());
}

void FakeServer::stop()
{
    runInServerThread([this] {
        delete m_engine;
        m_engine = nullptr;
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_changed.wakeAll();
    });
}

bool FakeServer::isRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

quint16 FakeServer::httpPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_httpPort;
}

quint16 FakeServer::wsPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_wsPort;
}

QUrl FakeServer::httpUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(httpPort()));
}

QUrl FakeServer::wsUrl() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/signals").arg(wsPort()));
}

// Scenario ---------------------------------------------------------------------

void FakeServer::setScenario(const FakeServerScenario& scenario)
{
    QMutexLocker lock(&m_mutex);
    m_scenario = scenario;
    m_callCounts.clear();
    m_queueCounts.clear();
}

FakeServerScenario FakeServer::scenario() const
{
    QMutexLocker lock(&m_mutex);
    return m_scenario;
}

void FakeServer::addAnswer(const QString& serviceMethod, const FakeServerScenario::Answer& answer)
{
    QMutexLocker lock(&m_mutex);
    m_scenario.add(serviceMethod, answer);
}

void FakeServer::setVersion(const QString& versionText)
{
    QMutexLocker lock(&m_mutex);
    m_scenario.setVersion(versionText);
}

int FakeServer::callCount(const QString& serviceMethod) const
{
    QMutexLocker lock(&m_mutex);
    return m_callCounts.value(serviceMethod);
}

void FakeServer::setResponder(const QString& serviceMethod, const Responder& responder)
{
    QMutexLocker lock(&m_mutex);
    if (responder)
        m_responders.insert(serviceMethod, responder);
    else
        m_responders.remove(serviceMethod);
}

FakeServerScenario::Answer FakeServer::recordRequest(const Request& request)
{
    const QString serviceMethod = request.serviceMethod();
    std::optional<FakeServerScenario::Answer> computed;
    if (request.method == "POST" && !serviceMethod.isEmpty()) {
        Responder responder;
        {
            QMutexLocker lock(&m_mutex);
            responder = m_responders.value(serviceMethod);
        }
        // Outside the lock: a responder may take its time, and tests keep reading records meanwhile.
        if (responder) {
            try {
                computed = responder(request);
            } catch (const std::exception& error) {
                computed = fake_server_detail::errorAnswer(QString::fromUtf8(error.what()), 500);
            } catch (...) {
                computed = fake_server_detail::errorAnswer(QStringLiteral("unknown exception"), 500);
            }
        }
    }
    FakeServerScenario::Answer answer;
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
        if (request.method == "GET" && request.path == fake_server_detail::versionPath) {
            answer = m_scenario.versionAnswer();
        } else if (request.method == "POST" && !serviceMethod.isEmpty()) {
            // A responder answers first; a conditional answer uses up no queued one.
            std::optional<FakeServerScenario::Answer> matched = computed;
            if (!matched)
                matched = m_scenario.conditionalAnswer(serviceMethod, request.body, request.headers);
            answer = matched ? *matched : m_scenario.answerFor(serviceMethod, m_queueCounts[serviceMethod]++);
            ++m_callCounts[serviceMethod];
        } else {
            answer = fake_server_detail::errorAnswer(
                QStringLiteral("Unknown path %1 %2").arg(QString::fromLatin1(request.method), request.path), 404);
        }
        if (m_log.isOpen()) {
            QJsonObject headers;
            for (const auto& header : request.headers)
                headers.insert(QString::fromLatin1(header.first), QString::fromUtf8(header.second));
            writeLogLine(QJsonObject{{QStringLiteral("time"), request.time.toString(Qt::ISODateWithMs)},
                                     {QStringLiteral("kind"), QStringLiteral("http")},
                                     {QStringLiteral("method"), QString::fromLatin1(request.method)},
                                     {QStringLiteral("path"), request.path},
                                     {QStringLiteral("target"), request.target},
                                     {QStringLiteral("headers"), headers},
                                     {QStringLiteral("body"), QString::fromUtf8(request.body)},
                                     {QStringLiteral("status"), answer.drop ? 0 : answer.status}});
        }
        m_changed.wakeAll();
    }
    QMetaObject::invokeMethod(this, [this, request] { Q_EMIT requestReceived(request); }, Qt::QueuedConnection);
    return answer;
}

// Records ----------------------------------------------------------------------

QList<FakeServer::Request> FakeServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<FakeServer::Request> FakeServer::requestsFor(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (fake_server_detail::requestMatches(request, key))
            result.append(request);
    }
    return result;
}

std::optional<FakeServer::Request> FakeServer::waitForRequest(const QString& key, int timeoutMs)
{
    std::optional<Request> found;
    waitUntil(
        [&] {
            for (const Request& request : qAsConst(m_requests)) {
                if (fake_server_detail::requestMatches(request, key)) {
                    found = request;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool FakeServer::waitForRequestCount(const QString& key, int count, int timeoutMs)
{
    return waitUntil(
        [&] {
            return std::count_if(m_requests.cbegin(), m_requests.cend(),
                                 [&](const Request& request) { return fake_server_detail::requestMatches(request, key); })
                >= count;
        },
        timeoutMs);
}

void FakeServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

void FakeServer::setRequestLog(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    if (m_log.isOpen())
        m_log.close();
    if (path.isEmpty())
        return;
    m_log.setFileName(path);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Fake server cannot open the request log %1: %2")
                                     .arg(path, m_log.errorString())
                                     .toStdString());
}

void FakeServer::writeLogLine(const QJsonObject& line)
{
    m_log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    m_log.flush();
}

// Push channel -----------------------------------------------------------------

void FakeServer::recordClientFrame(const QByteArray& frame)
{
    {
        QMutexLocker lock(&m_mutex);
        m_clientFrames.append(frame);
        const QJsonValue authenticate = QJsonDocument::fromJson(frame).object().value(QStringLiteral("authenticate"));
        if (authenticate.isObject())
            m_authenticateFrames.append(authenticate.toObject());
        if (m_log.isOpen()) {
            writeLogLine(QJsonObject{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                     {QStringLiteral("kind"), QStringLiteral("ws")},
                                     {QStringLiteral("frame"), QString::fromUtf8(frame)}});
        }
        m_changed.wakeAll();
    }
    QMetaObject::invokeMethod(this, [this, frame] { Q_EMIT clientFrameReceived(frame); }, Qt::QueuedConnection);
}

QList<QByteArray> FakeServer::clientFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_clientFrames;
}

QList<QJsonObject> FakeServer::authenticateFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_authenticateFrames;
}

std::optional<QJsonObject> FakeServer::waitForAuthenticate(int timeoutMs)
{
    std::optional<QJsonObject> found;
    waitUntil(
        [&] {
            if (m_authenticateFrames.isEmpty())
                return false;
            found = m_authenticateFrames.first();
            return true;
        },
        timeoutMs);
    return found;
}

bool FakeServer::waitForAuthenticateCount(int count, int timeoutMs)
{
    return waitUntil([&] { return m_authenticateFrames.size() >= count; }, timeoutMs);
}

void FakeServer::clearClientFrames()
{
    QMutexLocker lock(&m_mutex);
    m_clientFrames.clear();
    m_authenticateFrames.clear();
}

int FakeServer::pushSignal(const QString& signalName, const QJsonValue& params, const QString& typeInfo,
                           const QString& service)
{
    QJsonObject content{{QStringLiteral("signalName"), signalName}, {QStringLiteral("params"), params}};
    if (!typeInfo.isEmpty())
        content.insert(QStringLiteral("typeInfo"), typeInfo);
    if (!service.isEmpty())
        content.insert(QStringLiteral("service"), service);
    return pushFrame(fake_server_detail::compactFrame("signal", content));
}

int FakeServer::pushCallbackRemoved(const QString& callbackId)
{
    const QJsonObject content{{QStringLiteral("signalName"), callbackId}, {QStringLiteral("removed"), true}};
    return pushFrame(fake_server_detail::compactFrame("callback", content));
}

int FakeServer::pushCallback(const QString& callbackId, const QJsonValue& params, const QString& typeInfo)
{
    QJsonObject content{{QStringLiteral("signalName"), callbackId}};
    if (!params.isUndefined())
        content.insert(QStringLiteral("params"), params);
    if (!typeInfo.isEmpty())
        content.insert(QStringLiteral("typeInfo"), typeInfo);
    return pushFrame(fake_server_detail::compactFrame("callback", content));
}

int FakeServer::pushFrame(const QByteArray& frame)
{
    int reached = 0;
    runInServerThread([&] {
        if (m_engine)
            reached = m_engine->broadcast(frame);
    });
    return reached;
}

int FakeServer::pushPrivilegeChange(const QJsonObject& privilegeSet)
{
    const QList<Request> listens = requestsFor(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"));
    if (listens.isEmpty())
        return 0;
    const QString token = listens.last()
                              .json()
                              .value(QStringLiteral("callback"))
                              .toObject()
                              .value(QStringLiteral("ptr_wrapper"))
                              .toObject()
                              .value(QStringLiteral("data"))
                              .toObject()
                              .value(QStringLiteral("token"))
                              .toString();
    if (token.isEmpty())
        return 0;
    return pushCallback(token, privilegeSet, QStringLiteral("common::PrivilegeSet"));
}

void FakeServer::setHeartbeatInterval(int ms)
{
    {
        QMutexLocker lock(&m_mutex);
        m_heartbeatMs = ms;
    }
    runInServerThread([this] {
        QMutexLocker lock(&m_mutex);
        if (m_engine)
            m_engine->applyHeartbeat(m_heartbeatMs, m_heartbeatsOn);
    });
}

int FakeServer::heartbeatInterval() const
{
    QMutexLocker lock(&m_mutex);
    return m_heartbeatMs;
}

void FakeServer::stopHeartbeats()
{
    {
        QMutexLocker lock(&m_mutex);
        m_heartbeatsOn = false;
    }
    setHeartbeatInterval(heartbeatInterval());
}

void FakeServer::resumeHeartbeats()
{
    {
        QMutexLocker lock(&m_mutex);
        m_heartbeatsOn = true;
    }
    setHeartbeatInterval(heartbeatInterval());
}

bool FakeServer::heartbeatsRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_running && m_heartbeatsOn && m_heartbeatMs > 0;
}

void FakeServer::dropConnections()
{
    runInServerThread([this] {
        if (m_engine)
            m_engine->dropConnections();
    });
}

int FakeServer::closePushChannels(int closeCode)
{
    int closed = 0;
    runInServerThread([&] {
        if (m_engine)
            closed = m_engine->closePushChannels(closeCode);
    });
    return closed;
}

void FakeServer::recordClientCount(int count)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_clientCount == count)
            return;
        m_clientCount = count;
        m_changed.wakeAll();
    }
    QMetaObject::invokeMethod(this, [this, count] { Q_EMIT clientCountChanged(count); }, Qt::QueuedConnection);
}

int FakeServer::clientCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_clientCount;
}

bool FakeServer::waitForClientCount(int count, int timeoutMs)
{
    return waitUntil([&] { return m_clientCount == count; }, timeoutMs);
}

// Waiting ------------------------------------------------------------------------

bool FakeServer::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The server thread itself must not wait for what only it can deliver.
    const bool inServerThread = QThread::currentThread() == &m_thread;
    const bool pumpEvents = !inServerThread && QAbstractEventDispatcher::instance() != nullptr;
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (condition())
                return true;
            if (inServerThread || deadline.hasExpired())
                return false;
            // Short slices: the caller's own events (a request it sends itself) must keep flowing.
            const qint64 remaining = deadline.remainingTime(); // -1: forever
            const qint64 slice = pumpEvents ? (remaining < 0 ? 10 : qMin<qint64>(remaining, 10)) : remaining;
            m_changed.wait(&m_mutex, QDeadlineTimer(slice));
            if (condition())
                return true;
        }
        if (pumpEvents)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace orvane::test

#include "moc_FakeServer.cpp"
