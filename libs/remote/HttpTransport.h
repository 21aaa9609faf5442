#pragma once

#include <memory>
#include <mutex>

class QNetworkAccessManager;
class QObject;
class QThread;

namespace orvane::remote {

class HttpExchange;

// The process's HTTP client: one network access manager living on a dedicated network thread.
// Callers on any other thread hand it exchanges and wait for them; nothing here blocks.
class HttpTransport
{
public:
    // Time limit of a request when the caller sets none (a hung server must not hold a worker
    // forever).
    static constexpr int defaultTimeoutMs = 300000;

    static HttpTransport& instance();

    // Starts the network thread (again) when it is not running.
    void start();
    // Fails every exchange still under way and stops the network thread.
    void stop();
    bool isRunning() const;
    QThread* thread() const;

    // Starts the exchange (the network thread is started when needed).
    void send(const std::shared_ptr<HttpExchange>& exchange);
    // Aborts the exchange's request, if it is still under way.
    void abort(const std::shared_ptr<HttpExchange>& exchange);
    // Ends every exchange under way, and every one handed over before this call, as cancelled.
    void cancelAll();

    int defaultTimeout() const;
    void setDefaultTimeout(int milliseconds);

private:
    HttpTransport() = default;

    struct State;
    void startLocked();
    static void perform(State* state, const std::shared_ptr<HttpExchange>& exchange);

    mutable std::mutex mutex;
    std::shared_ptr<State> state;
    int timeoutMs = defaultTimeoutMs;
    bool postRoutineAdded = false;
};

} // namespace orvane::remote
