#pragma once

#include "libs/core/session/ITaskRegistryMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::client::core {

// Background tasks and automated reports of the session.
class ITaskRegistry : public sqnd::common::ITypedClientService<ITaskRegistry, details::ITaskRegistryMeta>
{
public:
    ~ITaskRegistry() override = default;

    virtual void start() = 0;
    virtual int getRunningTaskCount() const = 0;
};

} // namespace orvane::client::core
