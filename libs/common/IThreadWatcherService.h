#pragma once

namespace orvane::common {

// Watches the GUI thread for stalls when enabled ("--threadwatcher").
class IThreadWatcherService
{
public:
    virtual ~IThreadWatcherService() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace orvane::common
