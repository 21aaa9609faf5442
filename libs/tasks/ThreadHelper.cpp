#include "libs/tasks/ThreadHelper.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace sqnd::common {

void ThreadHelper::dispatchToThread(QThread* thread, std::function<void()> function, DispatchMethod method)
{
    if (!function)
        return;
    if (!thread)
        thread = QThread::currentThread();
    const bool here = thread == QThread::currentThread();
    if (here && method != DispatchMethod::Queued) {
        function();
        return;
    }
    // A carrier object living on the target thread receives the call and goes with it.
    auto* carrier = new QObject;
    carrier->moveToThread(thread);
    const auto type = method == DispatchMethod::BlockingQueued ? Qt::BlockingQueuedConnection : Qt::QueuedConnection;
    QMetaObject::invokeMethod(
        carrier,
        [carrier, function = std::move(function)]() {
            carrier->deleteLater();
            function();
        },
        type);
}

} // namespace sqnd::common
