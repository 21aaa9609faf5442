#pragma once

#include <QUuid>

#include <mutex>

namespace orvane::remote {

// The request identifier of one call: written once by the call body, read by the call's dispatch
// handlers on other threads, which find the null identifier until the body has started.
class RequestIdHolder
{
public:
    QUuid get() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return id;
    }

    void set(const QUuid& value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        id = value;
    }

private:
    mutable std::mutex mutex;
    QUuid id;
};

} // namespace orvane::remote
