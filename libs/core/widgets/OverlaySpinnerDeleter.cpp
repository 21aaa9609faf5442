#include "libs/core/widgets/OverlaySpinnerDeleter.h"

#include "libs/core/widgets/OverlayWaitingSpinner.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace orvane::client {

OverlaySpinnerDeleter::OverlaySpinnerDeleter(OverlayWaitingSpinner* spinner)
    : watched(spinner)
{
}

void OverlaySpinnerDeleter::operator()(OverlayWaitingSpinner* /*spinner*/) const
{
    // The raw pointer may dangle (its widget took it down); only the watched one is trusted,
    // and only on the spinner's own thread.
    QPointer<OverlayWaitingSpinner> spinner = watched;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        if (spinner)
            spinner->deleteLater();
        return;
    }
    QMetaObject::invokeMethod(
        application,
        [spinner] {
            if (spinner)
                spinner->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace orvane::client
