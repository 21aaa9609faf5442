#pragma once

#include "app/IPushChannelControl.h"

namespace sqnd::common {
class AsyncTaskService;
}

namespace orvane::client {

// Stands in for the remote lifecycle service until its proxy exists: every step is a task that
// finishes at once, so the lifecycle's waits and shutdown run their real course.
class InterimPushChannelControl : public IPushChannelControl
{
public:
    explicit InterimPushChannelControl(std::shared_ptr<sqnd::common::AsyncTaskService> taskService);

    std::shared_ptr<sqnd::common::AsyncTask> initialize() override;
    std::shared_ptr<sqnd::common::AsyncTask> authenticate() override;
    std::shared_ptr<sqnd::common::AsyncTask> reconnect() override;
    std::shared_ptr<sqnd::common::AsyncTask> deinitialize() override;

private:
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
};

} // namespace orvane::client
