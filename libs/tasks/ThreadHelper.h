#pragma once

#include <functional>

class QThread;

namespace sqnd::common {

// How a function reaches another thread.
enum class DispatchMethod
{
    Auto = 0,           // at once when already on that thread, otherwise queued
    Queued = 1,         // always through the thread's event queue
    BlockingQueued = 2, // queued, and the caller waits until it has run (at once on that thread)
};

class ThreadHelper
{
public:
    // Runs the function on the given thread (which needs a running event loop unless the
    // function runs at once).
    static void dispatchToThread(QThread* thread, std::function<void()> function,
                                 DispatchMethod method = DispatchMethod::Auto);
};

} // namespace sqnd::common
