#pragma once

#include "libs/tasks/TaggedTaskManager.h"
#include "libs/tasks/TaskManagerPolicies.h"

#include <memory>

namespace sqnd::common {

class AsyncTaskService;

template <typename Policy>
class TaskManager;

// Pages and dialogs: waits for its awaited tasks when it closes, cancels the others.
template <>
class TaskManager<WaitOnExitEnabledRoot> : public TaggedTaskManager<WaitOnExitEnabled>
{
public:
    explicit TaskManager(std::shared_ptr<AsyncTaskService> service = nullptr)
    {
        setTaskService(std::move(service));
        setWaitsOnExit(true);
    }
    ~TaskManager() override { finishOnDestruction(); }
};

// Tabs, wizard pages and dockable widgets: waits like a root, and every task it manages also
// counts for its parent (so a page knows of its tabs' tasks). The parent may be null.
template <>
class TaskManager<WaitOnExitEnabledChild> : public TaggedTaskManager<WaitOnExitEnabled>,
                                            public TaggedTaskManager<WaitOnExitDisabled>
{
public:
    explicit TaskManager(TaggedTaskManager<WaitOnExitEnabled>* parent = nullptr,
                         std::shared_ptr<AsyncTaskService> service = nullptr)
    {
        setTaskService(service ? std::move(service) : (parent ? parent->getTaskService() : nullptr));
        setParentManager(parent);
        setWaitsOnExit(true);
    }
    ~TaskManager() override { finishOnDestruction(); }
};

// Dashboard tiles, wizard dialogs, the main window: cancels its tasks when it closes.
template <>
class TaskManager<CancellableOnly> : public TaggedTaskManager<WaitOnExitDisabled>
{
public:
    explicit TaskManager(std::shared_ptr<AsyncTaskService> service = nullptr)
    {
        setTaskService(std::move(service));
        setWaitsOnExit(false);
    }
    ~TaskManager() override { finishOnDestruction(); }
};

} // namespace sqnd::common
