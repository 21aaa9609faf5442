#pragma once

#include <QPointer>

namespace orvane::client {

class OverlayWaitingSpinner;

// Removes a spinner when its last holder lets go. The holder may be a task ending on a worker
// thread, and the covered widget may already have taken the spinner down with it: the deleter
// watches the spinner and only schedules a removal of one that still exists, on its own thread.
struct OverlaySpinnerDeleter
{
    explicit OverlaySpinnerDeleter(OverlayWaitingSpinner* spinner = nullptr);
    void operator()(OverlayWaitingSpinner* spinner) const;

    QPointer<OverlayWaitingSpinner> watched;
};

} // namespace orvane::client
