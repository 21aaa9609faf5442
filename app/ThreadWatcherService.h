#pragma once

#include "libs/common/IThreadWatcherService.h"

#include <atomic>

namespace orvane::client {

// Holds the switch of "--threadwatcher".
class ThreadWatcherService : public common::IThreadWatcherService
{
public:
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;

private:
    std::atomic<bool> enabled{false};
};

} // namespace orvane::client
