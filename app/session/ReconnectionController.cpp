#include "app/session/ReconnectionController.h"

#include "libs/services/ILifecycleService.h"
#include "libs/common/AccessDeniedException.h"
#include "libs/common/ServerControlService.h"
#include "libs/core/window/IMainWindow.h"
#include "libs/core/widgets/ReconnectDialog.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/services/IAuthenticationService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace orvane::client {

namespace reconnection_detail {
QString translated(const char* text)
{
    return QCoreApplication::translate("OrvaneApplication", text);
}

bool isAccessDenied(const std::exception_ptr& failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const common::AccessDeniedException&) {
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace reconnection_detail

ReconnectionController::ReconnectionController(Services services, QObject* parent)
    : QObject(parent)
    , services(std::move(services))
{
}

ReconnectionController::~ReconnectionController()
{
    if (reconnectDialog)
        delete reconnectDialog.data();
}

void ReconnectionController::setTimings(int interval, int timeout)
{
    reconnectInterval = interval;
    reconnectTimeout = timeout;
}

bool ReconnectionController::isCycleRunning()
{
    std::lock_guard<std::recursive_mutex> lock(reconnectMutex);
    return reconnectRunning && reconnectTimeoutTimer;
}

void ReconnectionController::tryToReconnect()
{
    // Without a session nothing would end the cycle but its give-up; the lifecycle handles the
    // lost channel on its own there.
    if (services.sessionActive && !services.sessionActive()) {
        qDebug() << "Push channel lost outside a session; no reconnection.";
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(reconnectMutex);
        if (reconnectRunning)
            return;
        reconnectRunning = true;
    }
    if (!reconnectEnabled) {
        qDebug() << "We would reconnect but it is turned off";
        return;
    }
    emit serverHeartbeatLost();
    qWarning() << "Reconnecting to signal server...";
    openServerWaitDialog();

    reconnectAttemptTimer = new QTimer(this);
    reconnectTimeoutTimer = new QTimer(this);
    connect(reconnectAttemptTimer, &QTimer::timeout, this, &ReconnectionController::attemptReconnect);
    reconnectAttemptTimer->start(reconnectInterval);
    connect(reconnectTimeoutTimer, &QTimer::timeout, this, &ReconnectionController::onReconnectTimeout);
    reconnectTimeoutTimer->setSingleShot(true);
    reconnectTimeoutTimer->start(reconnectTimeout);
}

void ReconnectionController::attemptReconnect()
{
    const std::shared_ptr<common::IAuthenticationService> authentication =
        services.authentication ? services.authentication() : nullptr;
    if (!authentication) {
        qDebug() << "Server still not available.";
        return;
    }
    const common::CallerContext context = services.callerContext ? services.callerContext() : common::CallerContext();
    QPointer<ReconnectionController> self(this);
    std::shared_ptr<sqnd::common::AsyncTask> attempt = authentication->getAdminData(context);
    attempt
        ->onFinished(
            [self](std::shared_ptr<sqnd::common::AsyncTask>) {
                if (self)
                    self->onReconnectSucceeded();
            },
            true)
        ->onFailed(
            [self](std::shared_ptr<sqnd::common::AsyncTask> task) {
                if (self)
                    self->onReconnectFailed(task);
            },
            true)
        ->setTimeout(reconnectInterval)
        ->runUnmanaged();
}

void ReconnectionController::onReconnectSucceeded()
{
    if (!isCycleRunning() || !reconnectTimeoutTimer->isActive())
        return;
    if (services.lifecycle)
        services.lifecycle->reconnect()->runUnmanaged();
    if (services.serverControl)
        services.serverControl->emitServerConnected();
    emit serverReconnected();
}

void ReconnectionController::onReconnectFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    if (reconnection_detail::isAccessDenied(task->getStoredException()) && isCycleRunning()) {
        qWarning() << "Server forgot us.";
        giveUp(reconnection_detail::translated(
            QT_TRANSLATE_NOOP("OrvaneApplication", "The server forgot your token. Please login again.")));
    }
    qDebug() << "Server still not available.";
}

void ReconnectionController::onReconnectTimeout()
{
    qWarning() << "Reconnection timeout.";
    giveUp(reconnection_detail::translated(QT_TRANSLATE_NOOP("OrvaneApplication", "Reconnection has timed out.")));
}

void ReconnectionController::giveUp(const QString& text)
{
    stopTimers();
    QMessageBox box(QMessageBox::Critical,
                    reconnection_detail::translated(QT_TRANSLATE_NOOP("OrvaneApplication", "Connection Error")), text);
    box.exec();
    emit serverLost();
}

void ReconnectionController::stopTimers()
{
    for (QTimer* timer : {reconnectAttemptTimer, reconnectTimeoutTimer}) {
        if (timer)
            timer->stop();
    }
}

void ReconnectionController::cleanUpReconnect()
{
    stopTimers();
    for (QTimer** timer : {&reconnectAttemptTimer, &reconnectTimeoutTimer}) {
        if (*timer) {
            (*timer)->deleteLater();
            *timer = nullptr;
        }
    }
    std::lock_guard<std::recursive_mutex> lock(reconnectMutex);
    reconnectRunning = false;
}

void ReconnectionController::turnOffReconnect()
{
    reconnectEnabled = false;
    if (services.lifecycle)
        services.lifecycle->reconnect()->runUnmanaged();
    if (services.serverControl)
        services.serverControl->emitServerConnected();
    emit serverReconnected();
}

void ReconnectionController::openServerWaitDialog()
{
    const std::shared_ptr<core::IMainWindow> window = services.mainWindow ? services.mainWindow() : nullptr;
    if (!window || reconnectDialog)
        return;
    const char* text =
        QT_TRANSLATE_NOOP("OrvaneApplication", "Connection to the server has been lost. Attempting to reconnect...");
    reconnectDialog = new ReconnectDialog(reconnection_detail::translated(text), window->widget(), false, {});
    reconnectDialog->show();
    ReconnectDialog* dialog = reconnectDialog.data();
    QTimer::singleShot(100, dialog, [dialog] { dialog->raise(); });
}

void ReconnectionController::closeServerWaitDialog()
{
    if (!reconnectDialog)
        return;
    reconnectDialog->deleteLater();
    reconnectDialog = nullptr;
}

} // namespace orvane::client

#include "moc_ReconnectionController.cpp"
