#pragma once

#include "app/ApplicationOptions.h"
#include "app/ApplicationTranslators.h"
#include "app/OrvaneApplicationBase.h"

#include <QLocale>
#include <QMetaObject>
#include <QStateMachine>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

class QFinalState;
class QState;
class QTimer;

namespace sqnd::common {
class AsyncTaskService;
template <typename T>
class AsyncFunction;
} // namespace sqnd::common

namespace orvane::common {
template <typename T>
class Callback;
struct PrivilegeSet;
class IAuthenticationService;
class IDatabaseControlService;
class ILifecycleService;
class ServerControlService;
} // namespace orvane::common

namespace orvane::client::core {
class IMainWindow;
}

namespace orvane::client {

class ILoginDialog;
class ReconnectionController;
class ResourceStylesheetLoader;
class ServerProbe;
class SingleInstanceGuard;
class TerminationSignalNotifier;

// The program's one application object: its constructor runs the whole start-up, and its
// lifecycle state machine takes the client from choosing a server through login and session
// to the end of the program.
class OrvaneApplication : public core::OrvaneApplicationBase
{
    Q_OBJECT
public:
    OrvaneApplication(int& argc, char** argv);
    ~OrvaneApplication() override;

    // False when another instance is running: the entry then skips the event loop.
    bool isStartAllowed() const { return !startRefused; }

    void setLanguage(QLocale::Language language);

    // Logs an exception escaping an event handler instead of ending the program; turns the
    // mouse Back and Forward buttons into application-wide history signals.
    bool notify(QObject* receiver, QEvent* event) override;

Q_SIGNALS:
    void globalHistoryBack();
    void globalHistoryForward();
    void databaseError(const QString& message);
    void shutdownRequested();
    void shutdownStateChanged();
    void logoutRequested();
    void companyChangeRequested();
    void loggedOut();
    void probingSuccess();
    void probingFailure();
    void serverReconnected();
    void serverHeartbeatLost();

public Q_SLOTS:
    void showLoginScreen();
    void showCompanySelectorScreen();
    void showServerSelector();
    void openMainWindow();
    void enterSession();
    void exitSession();
    void cleanUpMainWindow();
    void sendLogout();
    void forceCleanMainWindow();
    void initializeFull();
    void initialized();
    void authenticateSignalSockets();
    void deinitialize();
    void shutdown();
    void probeServer();
    void tryToReconnect();
    void cleanUpReconnect();
    void turnOffReconnect();
    void openServerWaitDialog();
    void closeServerWaitDialog();

private Q_SLOTS:
    // Asks the server what the session must know (manager company, the operator's data, the
    // privilege set, and its changes from now on); the window follows the answers as they come.
    void loadSessionData();

private:
    void setupLifecycleFull();
    void switchToCommandLineConnection();
    void connectStylesheetLoader();
    void checkVideoLayer();
    void presentLoginDialog();
    void finishDeinitialize();
    void finishShutdown();
    void closeMessageBoxesOnDisconnect();
    void onNumberOfTasksChanged(int tasks, int runningTasks);
    // The authentication proxy; null (with a warning) while none is bound.
    std::shared_ptr<common::IAuthenticationService> authentication();
    void setUpReconnection();
    void onTerminationSignal(int signalNumber);
    void deliverTerminationRequest();
    QString pendingShutdownConditions() const;
    // Runs one session query: store receives its answer, then settled runs whatever the outcome;
    // neither runs when the session ended meanwhile.
    template <typename T>
    void runSessionQuery(std::function<std::shared_ptr<sqnd::common::AsyncFunction<T>>()> start, const char* name,
                         std::function<void(const T&)> store, std::function<void()> settled = {});
    // The operator's privilege set of this session, as the server sent it.
    void applyPrivileges(const common::PrivilegeSet& privileges);
    static QString describeFailure(const std::exception_ptr& failure);
    static QString threadDescription();

    static constexpr int ShutdownWaitLimitMs = 15000;
    static constexpr int SessionQueryLimitMs = 30000;

    ReconnectionController* reconnection = nullptr;
    std::shared_ptr<core::IMainWindow> mainWindow;
    std::shared_ptr<common::IAuthenticationService> authenticationService;
    QState* serverFunctioningState = nullptr;
    bool serverLogoutSkipped = false;
    std::shared_ptr<common::IDatabaseControlService> databaseControlService;
    std::shared_ptr<common::ILifecycleService> lifecycleService;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<common::ServerControlService> serverControlService;
    std::shared_ptr<ResourceStylesheetLoader> stylesheetLoader;
    ILoginDialog* loginDialog = nullptr;
    QString autoLoginUserName;
    QString autoLoginPassword;
    QString autoLoginConnection;
    bool threadWatcherRequested = false;
    int currentLanguage = 0;
    ApplicationTranslators translators;
    QStateMachine lifecycle;
    QState* probeServerConnectionState = nullptr;
    bool lifecycleInitialized = false;
    bool mainWindowOpen = false;
    // Counts sessions, so that answers arriving after their session ended are dropped.
    quint64 sessionGeneration = 0;
    // The session's listener for pushed privilege changes; removed with the session.
    std::shared_ptr<common::Callback<common::PrivilegeSet>> privilegeListener;
    bool tasksRunning = false;
    bool startRefused = false;
    bool terminationPending = false;
    std::shared_ptr<QMetaObject::Connection> deinitializeWait;
    std::shared_ptr<QMetaObject::Connection> shutdownWait;
    QTimer* shutdownLimitTimer = nullptr;
    SingleInstanceGuard* singleInstance = nullptr;
    ServerProbe* probe = nullptr;
    TerminationSignalNotifier* terminationNotifier = nullptr;
};

} // namespace orvane::client
