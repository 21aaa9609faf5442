#include "libs/remote/HttpTransport.h"

#include "libs/remote/CertificatePinning.h"
#include "libs/remote/HttpExchange.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <unordered_set>

namespace orvane::remote {

struct HttpTransport::State
{
    QThread* thread = nullptr;
    QObject* context = nullptr;             // lives in the thread: target of the posted work
    QNetworkAccessManager* manager = nullptr; // created in the thread, child of context
    std::unordered_set<std::shared_ptr<HttpExchange>> inFlight; // network thread only
    // The certificate rule of the last request: a kept-alive connection accepted under another rule
    // must not serve the next one (network thread only).
    int lastSecurityLevel = 0;
    QString lastFingerprint;
};

namespace http_transport_detail {

void stopTransportAtExit()
{
    HttpTransport::instance().stop();
}

} // namespace http_transport_detail

HttpTransport& HttpTransport::instance()
{
    // Never destroyed: the thread is stopped by stop(), at the latest when the application object goes.
    static HttpTransport* transport = new HttpTransport;
    return *transport;
}

void HttpTransport::start()
{
    std::lock_guard<std::mutex> lock(mutex);
    startLocked();
}

void HttpTransport::startLocked()
{
    if (state)
        return;
    state = std::make_shared<State>();
    state->thread = new QThread;
    state->thread->setObjectName(QStringLiteral("remote-network"));
    state->context = new QObject;
    state->context->moveToThread(state->thread);
    state->thread->start();
    if (!postRoutineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(&http_transport_detail::stopTransportAtExit);
        postRoutineAdded = true;
    }
}

void HttpTransport::stop()
{
    std::shared_ptr<State> stopping;
    std::unique_lock<std::mutex> lock(mutex);
    if (!state)
        return;
    if (QThread::currentThread() == state->thread) {
        qWarning() << "The network thread cannot stop itself.";
        return;
    }
    stopping.swap(state);
    State* raw = stopping.get();
    QMetaObject::invokeMethod(
        raw->context,
        [raw] {
            HttpExchange::Result failure;
            failure.outcome = HttpExchange::Outcome::Failed;
            failure.errorText = QStringLiteral("The remote layer has been shut down.");
            const auto pending = raw->inFlight;
            raw->inFlight.clear();
            for (const auto& exchange : pending)
                exchange->complete(failure);
            delete raw->context; // takes the manager and its replies along
            raw->context = nullptr;
            raw->manager = nullptr;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    lock.unlock();
    stopping->thread->wait();
    delete stopping->thread;
    stopping->thread = nullptr;
}

bool HttpTransport::isRunning() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state != nullptr;
}

QThread* HttpTransport::thread() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state ? state->thread : nullptr;
}

int HttpTransport::defaultTimeout() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return timeoutMs;
}

void HttpTransport::setDefaultTimeout(int milliseconds)
{
    std::lock_guard<std::mutex> lock(mutex);
    timeoutMs = milliseconds > 0 ? milliseconds : defaultTimeoutMs;
}

void HttpTransport::send(const std::shared_ptr<HttpExchange>& exchange)
{
    // Posted under the lock: a concurrent stop() queues its shutdown behind this request.
    std::lock_guard<std::mutex> lock(mutex);
    startLocked();
    std::shared_ptr<State> current = state;
    QMetaObject::invokeMethod(
        current->context, [current, exchange] { perform(current.get(), exchange); }, Qt::QueuedConnection);
}

void HttpTransport::abort(const std::shared_ptr<HttpExchange>& exchange)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!state)
        return;
    QMetaObject::invokeMethod(
        state->context,
        [exchange] {
            if (exchange->reply)
                exchange->reply->abort();
        },
        Qt::QueuedConnection);
}

void HttpTransport::cancelAll()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!state)
        return;
    // Queued behind every exchange sent so far: those are in flight by the time this runs.
    std::shared_ptr<State> current = state;
    QMetaObject::invokeMethod(
        current->context,
        [current] {
            const auto pending = current->inFlight;
            for (const auto& exchange : pending) {
                exchange->cancel();
                if (exchange->reply)
                    exchange->reply->abort();
            }
        },
        Qt::QueuedConnection);
}

void HttpTransport::perform(State* state, const std::shared_ptr<HttpExchange>& exchange)
{
    if (!exchange->isPending() || !state->context)
        return; // cancelled before it could start
    if (!state->manager) {
        state->manager = new QNetworkAccessManager(state->context);
        // Credentials must never follow a redirect to another place.
        state->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    const common::ServerConfiguration& server = exchange->server();
    if (server.securityLevel != state->lastSecurityLevel || server.certificateFingerprint != state->lastFingerprint) {
        state->manager->clearConnectionCache();
        state->lastSecurityLevel = server.securityLevel;
        state->lastFingerprint = server.certificateFingerprint;
    }

    QNetworkReply* reply = state->manager->post(exchange->request(), exchange->body());
    exchange->reply = reply;
    state->inFlight.insert(exchange);

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [exchange, reply] {
        HttpExchange::Result timedOut;
        timedOut.outcome = HttpExchange::Outcome::TimedOut;
        timedOut.errorText = QStringLiteral("No reply within %1 ms").arg(exchange->timeoutMs());
        exchange->complete(timedOut);
        reply->abort();
    });
    timer->start(exchange->timeoutMs());

    // Without ignoring, any certificate error fails the reply as the system's check decides.
    QObject::connect(reply, &QNetworkReply::sslErrors, state->context, [exchange, reply](const QList<QSslError>& errors) {
        if (CertificatePinning::accepts(exchange->server(), reply->sslConfiguration().peerCertificate(), errors))
            reply->ignoreSslErrors(errors);
    });

    QObject::connect(reply, &QNetworkReply::finished, state->context, [state, exchange, reply] {
        HttpExchange::Result outcome;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() > 0) {
            outcome.outcome = HttpExchange::Outcome::Replied;
            outcome.status = status.toInt();
            outcome.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            outcome.body = reply->readAll();
        } else {
            outcome.outcome = HttpExchange::Outcome::Failed;
            outcome.errorText = reply->errorString();
        }
        state->inFlight.erase(exchange);
        exchange->reply.clear();
        reply->deleteLater();
        exchange->complete(outcome);
    });
}

} // namespace orvane::remote
