#pragma once

#include "libs/common/ServerConfiguration.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

class QNetworkReply;

namespace orvane::remote {

// One HTTP POST shared between the thread that waits for it and the network thread that
// performs it. The first outcome wins: a reply, a cancellation, a time-out or a failure.
class HttpExchange
{
public:
    enum class Outcome
    {
        Pending,
        Replied,  // an HTTP status arrived (any status)
        Canceled,
        TimedOut,
        Failed    // no HTTP status: connection refused, dropped, TLS...
    };

    struct Result
    {
        Outcome outcome = Outcome::Pending;
        int status = 0;
        QString reason;
        QByteArray body;
        QString errorText;
    };

    HttpExchange(const QNetworkRequest& request, const QByteArray& body, int timeoutMs);

    const QNetworkRequest& request() const { return networkRequest; }
    const QByteArray& body() const { return requestBody; }
    int timeoutMs() const { return timeout; }

    // The configured server the request goes to, whose confirmed certificate it may accept; a
    // request to any other place keeps the default (no certificate error is ever ignored).
    // Set before the exchange is sent.
    const common::ServerConfiguration& server() const { return targetServer; }
    void setServer(const common::ServerConfiguration& configuration) { targetServer = configuration; }

    // Blocks until the outcome is known; gives up a short grace time after the time-out in case
    // the network thread is gone.
    Result wait();
    // Ends a pending exchange as cancelled and wakes the waiter; false when already over.
    bool cancel();
    // Records the outcome (ignored when one is already known) and runs the completion handler.
    void complete(const Result& result);
    bool isPending() const;

    // Called in the network thread with the outcome; used by calls nobody waits for.
    void setCompletionHandler(std::function<void(const Result&)> handler);

    // Network thread only.
    QPointer<QNetworkReply> reply;

private:
    const QNetworkRequest networkRequest;
    const QByteArray requestBody;
    const int timeout;
    common::ServerConfiguration targetServer;

    mutable std::mutex mutex;
    std::condition_variable changed;
    Result result;
    std::function<void(const Result&)> completionHandler;
};

} // namespace orvane::remote
