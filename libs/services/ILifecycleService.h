#pragma once

#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/ILifecycleServiceMeta.h"

#include <QObject>

#include <memory>

namespace orvane::common {

// The process's push channel and the server's lifecycle signals. Each operation does its work
// on the caller's thread and returns a task only for chaining.
class ILifecycleService : public sqnd::common::ITypedClientService<ILifecycleService, details::ILifecycleServiceMeta>
{
public:
    ~ILifecycleService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncTask> initialize() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> authenticate() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> reconnect() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> deinitialize() = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::ILifecycleService, "common::ILifecycleService")
