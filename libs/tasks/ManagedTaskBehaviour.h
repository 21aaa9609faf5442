#pragma once

namespace sqnd::common {

// What a task manager does with a managed task when its owner closes (for managers that
// wait on exit; managers of the cancel-only kind cancel every task).
enum class ManagedTaskBehaviour
{
    WaitOnExit = 0,   // awaited (for a bounded time) before the owner goes away
    CancelOnExit = 1, // cancelled when the owner goes away
};

} // namespace sqnd::common
