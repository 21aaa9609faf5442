#include "libs/tasks/DelegateConnection.h"

#include <mutex>

namespace sqnd::common {

struct DelegateConnection::Shared
{
    std::mutex mutex;
    std::function<void()> disconnector;
    bool connected = true;
};

DelegateConnection::DelegateConnection() = default;

DelegateConnection::DelegateConnection(std::function<void()> disconnector)
    : shared(std::make_shared<Shared>())
{
    shared->disconnector = std::move(disconnector);
}

bool DelegateConnection::disconnect()
{
    if (!shared)
        return false;
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (!shared->connected)
            return false;
        shared->connected = false;
        action.swap(shared->disconnector);
    }
    // Run outside the lock: the action may take the owner's locks.
    if (action)
        action();
    return true;
}

bool DelegateConnection::isConnected() const
{
    if (!shared)
        return false;
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->connected;
}

bool DelegateConnection::operator==(const DelegateConnection& other) const
{
    return shared == other.shared;
}

bool DelegateConnection::operator!=(const DelegateConnection& other) const
{
    return shared != other.shared;
}

} // namespace sqnd::common
