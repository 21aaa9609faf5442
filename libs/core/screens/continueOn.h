#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace orvane::client::core {

// The one way a screen continues a task on itself: wraps `step` into a task continuation that
// runs only while `receiver` still exists, and receives the receiver as its first argument, so
// that no continuation holds a raw `this` of a screen that may be gone when the task ends (a
// cancelled task still delivers its end after its screen was destroyed). `step` is a member
// function of the receiver or a callable taking the receiver first; the continuation's own
// arguments follow:
//
//     task->onFinishedAs<QList<quint16>>(core::continueOn(this, &MainWindow::showSocketError), true);
//     task->onEnded(core::continueOn(this, [](MainWindow* self, auto, bool) { self->busy = false; }), true);
//
// Continuations run on the GUI thread, where the receiver lives. A screen whose task manager waits
// on exit finishes its tasks while it is still whole (when it closes), not from its destructor.
template <typename Receiver, typename Step>
auto continueOn(Receiver* receiver, Step step)
{
    static_assert(std::is_base_of<QObject, Receiver>::value, "the receiver of a continuation is a QObject");
    return [guard = QPointer<Receiver>(receiver), step = std::move(step)](auto&&... arguments) {
        if (Receiver* alive = guard.data())
            std::invoke(step, alive, std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace orvane::client::core
