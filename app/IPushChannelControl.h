#pragma once

#include <memory>

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::client {

// What the lifecycle asks of the remote layer to open, authenticate, reconnect and close the
// push channel. Each call returns a task that the caller runs.
class IPushChannelControl
{
public:
    virtual ~IPushChannelControl() = default;
    virtual std::shared_ptr<sqnd::common::AsyncTask> initialize() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> authenticate() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> reconnect() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> deinitialize() = 0;
};

} // namespace orvane::client
