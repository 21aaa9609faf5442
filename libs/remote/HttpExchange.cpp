#include "libs/remote/HttpExchange.h"

#include <chrono>

namespace orvane::remote {

namespace http_exchange_detail {
constexpr int waitGraceMs = 5000;
}

HttpExchange::HttpExchange(const QNetworkRequest& request, const QByteArray& body, int timeoutMs)
    : networkRequest(request)
    , requestBody(body)
    , timeout(timeoutMs)
{
}

HttpExchange::Result HttpExchange::wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    const auto limit = std::chrono::milliseconds(timeout + http_exchange_detail::waitGraceMs);
    if (!changed.wait_for(lock, limit, [this] { return result.outcome != Outcome::Pending; })) {
        result.outcome = Outcome::TimedOut;
    }
    return result;
}

bool HttpExchange::cancel()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (result.outcome != Outcome::Pending)
            return false;
        result.outcome = Outcome::Canceled;
    }
    changed.notify_all();
    return true;
}

void HttpExchange::complete(const Result& outcome)
{
    std::function<void(const Result&)> handler;
    Result final;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (result.outcome == Outcome::Pending)
            result = outcome;
        final = result;
        handler.swap(completionHandler);
    }
    changed.notify_all();
    if (handler)
        handler(final);
}

bool HttpExchange::isPending() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return result.outcome == Outcome::Pending;
}

void HttpExchange::setCompletionHandler(std::function<void(const Result&)> handler)
{
    std::lock_guard<std::mutex> lock(mutex);
    completionHandler = std::move(handler);
}

} // namespace orvane::remote
