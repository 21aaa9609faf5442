#pragma once

#include <QUuid>

#include <mutex>

namespace orvane::remote::groupa {

// The request id of one call: null until its body starts. The body writes it on a worker while
// the handlers may read it on another thread.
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

} // namespace orvane::remote::groupa
