#pragma once

#include "libs/core/session/ITaskRegistry.h"

#include <atomic>

namespace orvane::client::core {

// Background tasks of the session that outlive their screens (session scope). Nothing registers
// such tasks yet, so the count stays 0 and leaving the session asks nothing.
class TaskRegistry : public ITaskRegistry
{
public:
    TaskRegistry() = default;
    ~TaskRegistry() override = default;

    void start() override;
    int getRunningTaskCount() const override;

    bool isStarted() const { return started; }

private:
    std::atomic<bool> started{false};
};

} // namespace orvane::client::core
