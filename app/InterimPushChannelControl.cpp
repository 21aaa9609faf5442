#include "app/InterimPushChannelControl.h"

#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

namespace orvane::client {

InterimPushChannelControl::InterimPushChannelControl(std::shared_ptr<sqnd::common::AsyncTaskService> taskService)
    : taskService(std::move(taskService))
{
}

std::shared_ptr<sqnd::common::AsyncTask> InterimPushChannelControl::initialize()
{
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> InterimPushChannelControl::authenticate()
{
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> InterimPushChannelControl::reconnect()
{
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> InterimPushChannelControl::deinitialize()
{
    return taskService->createNoOpTask();
}

} // namespace orvane::client
