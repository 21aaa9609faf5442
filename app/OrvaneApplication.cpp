#include "app/OrvaneApplication.h"

#include "app/ClientLogging.h"
#include "app/login/LoginDialog.h"
#include "app/password/ChangePasswordDialog.h"
#include "app/ResourceStylesheetLoader.h"
#include "app/ServerProbe.h"
#include "app/SingleInstanceGuard.h"
#include "app/TerminationSignalNotifier.h"
#include "app/VideoLayer.h"
#include "app/session/ReconnectionController.h"
#include "libs/common/APIException.h"
#include "libs/common/AppConfig.h"
#include "libs/common/DatabaseHelper.h"
#include "libs/common/Localizer.h"
#include "libs/common/IThreadWatcherService.h"
#include "libs/common/RemoteException.h"
#include "libs/common/ServerControlService.h"
#include "libs/common/registerMetaTypes.h"
#include "libs/core/session/AuthContext.h"
#include "libs/core/session/IAdminPreferenceCache.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/window/IMainWindow.h"
#include "libs/core/session/IStylesheetLoader.h"
#include "libs/core/window/LoggedInAdminWidget.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/services/IAuthenticationService.h"
#include "libs/services/IDatabaseControlService.h"
#include "libs/services/ILifecycleService.h"
#include "libs/common/Callback.h"
#include "libs/core/session/AdminPreferenceCache.h"
#include "serialization/records/PrivilegeSet.h"
#include "shell/mainwindow/MainWindowProvider.h"
#include "shell/dockables/DockableRegistration.h"
#include "shell/factories/DialogRegistration.h"
#include "shell/factories/PageRegistration.h"
#include "shell/factories/ScreenFactoryBinder.h"
#include "shell/factories/TabRegistration.h"
#include "shell/menus/MenuRegistration.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/injector/resolveService.h"
#include "libs/common/AdministratorData.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QDateTime>
#include <QDebug>
#include <QFinalState>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QNetworkProxyFactory>
#include <QPixmap>
#include <QSettings>
#include <QSignalTransition>
#include <QSslSocket>
#include <QState>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <exception>
#include <stdexcept>
#include <typeinfo>

#ifndef ORVANE_VERSION_STRING
#define ORVANE_VERSION_STRING "0.0"
#endif
#ifndef ORVANE_SOURCE_REVISION
#define ORVANE_SOURCE_REVISION "unknown"
#endif

namespace orvane::client {

OrvaneApplication::OrvaneApplication(int& argc, char** argv)
    : core::OrvaneApplicationBase(argc, argv)
{
    const std::shared_ptr<InjectorHelper> injectorHelper = InjectorHelper::getInstance({});
    databaseControlService = resolveService<RemoteService<common::IDatabaseControlService>>(injectorHelper);
    lifecycleService = resolveService<RemoteService<common::ILifecycleService>>(injectorHelper);
    taskService = resolveService<sqnd::common::AsyncTaskService>(injectorHelper);
    serverControlService = resolveService<common::ServerControlService>(injectorHelper);
    stylesheetLoader = std::dynamic_pointer_cast<ResourceStylesheetLoader>(
        resolveService<core::IStylesheetLoader>(injectorHelper));
    if (!stylesheetLoader)
        throw std::logic_error("The style-sheet loader is not the resource loader");

    singleInstance = new SingleInstanceGuard(SingleInstanceGuard::SegmentKey, this);
    const QStringList args = arguments();
    if (!ApplicationOptions::hasMultipleInstances(args))
        singleInstance->checkSingleInstance();
    startRefused = singleInstance->isStartRefused();

    qDebug() << "-----------------------------------";
    qDebug() << "-----------------------------------";
    qDebug() << "Session started at" << QDateTime::currentDateTime();
    qDebug() << "-----------------------------------";
    qDebug() << "-----------------------------------";
    qInfo() << "SSL Build version: " << QSslSocket::sslLibraryBuildVersionString() << "supported: "
            << QSslSocket::supportsSsl();

    common::registerMetaTypes();
    taskService->setMainThread(thread());
    setOrganizationName(common::AppConfig::OrganizationName);
    setOrganizationDomain(QStringLiteral("sundquill-solutions.example"));
    qDebug().noquote() << "Build revision: " << QStringLiteral(ORVANE_VERSION_STRING "#" ORVANE_SOURCE_REVISION);
    QNetworkProxyFactory::setUseSystemConfiguration(false);

    QFontDatabase::removeAllApplicationFonts();
    for (const char* font : {":/fonts/OpenSans-Regular.ttf", ":/fonts/OpenSans-Bold.ttf", ":/fonts/Ubuntu-R.ttf",
                             ":/fonts/Ubuntu-B.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));

    setApplicationName(common::AppConfig::ApplicationName);
    qDebug() << organizationName() << applicationName() << common::AppConfig::VersionNumber;
    common::DatabaseHelper::settings = std::make_shared<QSettings>(organizationName(), applicationName());

    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/images/appicon.png"))));
    setQuitOnLastWindowClosed(false);

    setLanguage(QLocale::English);
    setLanguage(QLocale::Hungarian);
    currentLanguage = QLocale::system().language();
    setLanguage(static_cast<QLocale::Language>(currentLanguage));

    const ApplicationOptions options = ApplicationOptions::scan(args, QSettings());
    autoLoginUserName = options.autoLoginUserName;
    autoLoginPassword = options.autoLoginPassword;
    autoLoginConnection = options.autoLoginConnection;
    threadWatcherRequested = options.threadWatcher;
    if (options.passwordGiven) {
        ApplicationOptions::wipePasswordArguments(argc, argv);
        qWarning() << "The --password option exposes the password to other users of this computer.";
    }

    loginDialog = new LoginDialog(&currentLanguage,
                                         [this](QLocale::Language language) { setLanguage(language); });
    // During a session the session's window comes to the front, not the hidden login dialog.
    singleInstance->setFocusTarget([this]() -> QWidget* { return mainWindow ? mainWindow->widget() : loginDialog; });

    registerDialogs();
    ScreenFactoryBinder::bindDialog<common::IChangePasswordDialog, ChangePasswordDialog, ScreenFactoryBinder::PageArgs,
                                    RemoteService<common::IAuthenticationService>>();
    registerDockableWidgets();
    registerPageFactories();
    registerTabFactories();
    registerMenus();

    setLanguage(static_cast<QLocale::Language>(currentLanguage));
    connectStylesheetLoader();
    injectorHelper->eagerlyInjectSingletonScopeServices();
    setUpReconnection();
    setupLifecycleFull();

    connect(taskService.get(), &sqnd::common::AsyncTaskService::numberOfTasksChanged, this,
            &OrvaneApplication::onNumberOfTasksChanged);

    checkVideoLayer();

    if (threadWatcherRequested)
        resolveService<common::IThreadWatcherService>(injectorHelper)->setEnabled(true);

    if (!startRefused) {
        terminationNotifier = new TerminationSignalNotifier(this);
        connect(terminationNotifier, &TerminationSignalNotifier::terminationRequested, this,
                &OrvaneApplication::onTerminationSignal);
    }
}

OrvaneApplication::~OrvaneApplication()
{
    delete terminationNotifier;
    delete singleInstance;
    if (shutdownWait)
        disconnect(*shutdownWait);
    if (deinitializeWait)
        disconnect(*deinitializeWait);
    shutdownWait.reset();
    deinitializeWait.reset();
}

void OrvaneApplication::checkVideoLayer()
{
    struct VideoProblem
    {
        const char* title;
        const char* text;
    };
    std::optional<VideoProblem> problem;
    if (!VideoLayer::initialized())
        problem = VideoProblem{QT_TR_NOOP("Cannot initialize GStreamer"),
                               QT_TR_NOOP("Cannot initialize GStreamer. Camera functions won't work.")};
    else if (!VideoLayer::pluginFound())
        problem = VideoProblem{QT_TR_NOOP("Cannot find qmlglsink"),
                               QT_TR_NOOP("Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work.")};
    if (!problem)
        return;
    // Without a screen nobody could answer the box; the report goes to the log instead.
    const QString platform = platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qCritical().noquote() << tr(problem->title) << tr(problem->text);
        return;
    }
    QMessageBox::critical(nullptr, tr(problem->title), tr(problem->text), QMessageBox::Ok);
}

void OrvaneApplication::setLanguage(QLocale::Language language)
{
    translators.setLanguage(language);
}

void OrvaneApplication::connectStylesheetLoader()
{
    connect(stylesheetLoader.get(), &ResourceStylesheetLoader::setApplicationStylesheet, this,
            [this](const QString& stylesheet) { setStyleSheet(stylesheet); });
    stylesheetLoader->loadStylesheets();
    stylesheetLoader->applyStylesheet();
}

QString OrvaneApplication::threadDescription()
{
    QString text;
    QTextStream stream(&text);
    QThread* current = QThread::currentThread();
    stream << static_cast<const void*>(current) << ' ' << current->objectName();
    if (QCoreApplication::instance() && current == QCoreApplication::instance()->thread())
        stream << "main thread";
    return text;
}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton)
            emit globalHistoryBack();
        else if (mouse->button() == Qt::ForwardButton)
            emit globalHistoryForward();
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const common::APIException& e) {
        qCritical("API-level error (%d) occurred: %s - thread: %s", e.getCode(), e.what(), qPrintable(threadDescription()));
    } catch (const common::RemoteException& e) {
        qCritical("Remote error occurred: %s - thread: %s", e.what(), qPrintable(threadDescription()));
    } catch (const std::exception& e) {
        qCritical("Error %s sending event %s to object %s (%s) - thread: %s", e.what(), typeid(*event).name(),
                  receiver ? receiver->objectName().toLocal8Bit().constData() : "", receiver ? typeid(*receiver).name() : "",
                  qPrintable(threadDescription()));
    } catch (...) {
        qCritical("Error <unknown> sending event %s to object %s (%s) - thread: %s", typeid(*event).name(),
                  receiver ? receiver->objectName().toLocal8Bit().constData() : "", receiver ? typeid(*receiver).name() : "",
                  qPrintable(threadDescription()));
    }
    return false;
}

// ---- lifecycle ----

void OrvaneApplication::setupLifecycleFull()
{
    auto* disconnected = new QState();
    auto* probeServerConnection = new QState();
    auto* connected = new QState();
    auto* waitingForLogin = new QState(connected);
    auto* loggingOut = new QState(connected);
    auto* waitingForCompanySelection = new QState(connected);
    auto* loggedInState = new QState(connected);
    auto* serverFunctioning = new QState(loggedInState);
    auto* waitingForServer = new QState(loggedInState);
    auto* closing = new QFinalState();
    for (QAbstractState* state : std::initializer_list<QAbstractState*>{disconnected, probeServerConnection, connected, closing})
        lifecycle.addState(state);
    probeServerConnectionState = probeServerConnection;

    connect(serverControlService.get(), &common::ServerControlService::serverDisconnected, this,
            &OrvaneApplication::closeMessageBoxesOnDisconnect);
    connect(databaseControlService->meta(), &common::details::IDatabaseControlServiceMeta::databaseConnectionError, this,
            &OrvaneApplication::databaseError);
    connect(serverControlService.get(), &common::ServerControlService::serverLost, this,
            &OrvaneApplication::tryToReconnect);
    serverFunctioningState = serverFunctioning;
    connect(this, &core::OrvaneApplicationBase::serverLost, this, &OrvaneApplication::closeMessageBoxesOnDisconnect);
    connect(this, &core::OrvaneApplicationBase::stopReconnect, this, &OrvaneApplication::turnOffReconnect);

    const std::pair<QAbstractState*, const char*> names[] = {
        {disconnected, "disconnected"},
        {probeServerConnection, "probeServerConnection"},
        {connected, "connected"},
        {waitingForLogin, "waitingForLogin"},
        {loggingOut, "loggingOut"},
        {waitingForCompanySelection, "waitingForCompanySelection"},
        {loggedInState, "loggedIn"},
        {serverFunctioning, "serverFunctioning"},
        {waitingForServer, "waitingForServer"},
        {closing, "closing"},
    };
    for (const auto& [state, name] : names) {
        const QString stateName = QString::fromLatin1(name);
        connect(state, &QAbstractState::entered, state, [stateName] { qDebug().noquote() << "LIFECYCLE: " + stateName + " entered"; },
                Qt::DirectConnection);
        connect(state, &QAbstractState::exited, state, [stateName] { qDebug().noquote() << "LIFECYCLE: " + stateName + " exited"; },
                Qt::DirectConnection);
    }

    const QObject* dialog = loginDialog;
    const QObject* control = serverControlService.get();
    struct TransitionRow
    {
        QState* source;
        const QObject* sender;
        const char* signal;
        QAbstractState* target;
    };
    const TransitionRow transitions[] = {
        {disconnected, dialog, SIGNAL(serverSelected()), probeServerConnection},
        {disconnected, this, SIGNAL(shutdownRequested()), closing},
        {probeServerConnection, this, SIGNAL(probingSuccess()), waitingForLogin},
        {probeServerConnection, this, SIGNAL(probingFailure()), disconnected},
        {waitingForLogin, dialog, SIGNAL(loggedIn()), waitingForCompanySelection},
        {waitingForLogin, dialog, SIGNAL(goingToSelectServer()), disconnected},
        {waitingForLogin, control, SIGNAL(serverDisconnected()), disconnected},
        {waitingForLogin, control, SIGNAL(serverLost()), disconnected},
        {waitingForCompanySelection, dialog, SIGNAL(companySelected()), serverFunctioning},
        {waitingForCompanySelection, control, SIGNAL(serverDisconnected()), disconnected},
        {waitingForCompanySelection, control, SIGNAL(serverLost()), disconnected},
        {waitingForCompanySelection, this, SIGNAL(logoutRequested()), loggingOut},
        {loggedInState, this, SIGNAL(logoutRequested()), loggingOut},
        {loggedInState, this, SIGNAL(companyChangeRequested()), waitingForCompanySelection},
        {loggingOut, this, SIGNAL(loggedOut()), waitingForLogin},
        {serverFunctioning, this, SIGNAL(serverHeartbeatLost()), waitingForServer},
        {serverFunctioning, control, SIGNAL(serverForgotUs()), disconnected},
        {serverFunctioning, dialog, SIGNAL(goingToSelectServer()), disconnected},
        {serverFunctioning, control, SIGNAL(serverDisconnected()), disconnected},
        {waitingForServer, this, SIGNAL(serverLost()), disconnected},
        {waitingForServer, this, SIGNAL(serverReconnected()), serverFunctioning},
        {connected, this, SIGNAL(shutdownRequested()), closing},
    };
    QSignalTransition* connectionLostTransition = nullptr;
    for (const TransitionRow& row : transitions) {
        QSignalTransition* transition = row.source->addTransition(row.sender, row.signal, row.target);
        if (row.source == serverFunctioning && row.sender == control && qstrcmp(row.signal, SIGNAL(serverDisconnected())) == 0)
            connectionLostTransition = transition;
    }

    struct ActionRow
    {
        QAbstractState* state;
        const char* stateSignal;
        const char* action; // a slot of the application, or its base signal
    };
    const char* entered = SIGNAL(entered());
    const char* exited = SIGNAL(exited());
    const ActionRow actions[] = {
        {disconnected, entered, SLOT(showServerSelector())},
        {disconnected, entered, SLOT(forceCleanMainWindow())},
        {probeServerConnection, entered, SLOT(probeServer())},
        {connected, entered, SLOT(initialized())},
        {connected, exited, SLOT(deinitialize())},
        {waitingForLogin, entered, SLOT(showLoginScreen())},
        {waitingForLogin, entered, SLOT(initializeFull())},
        {waitingForCompanySelection, entered, SLOT(showCompanySelectorScreen())},
        {loggedInState, entered, SLOT(enterSession())},
        {loggedInState, entered, SLOT(authenticateSignalSockets())},
        {loggedInState, entered, SLOT(loadSessionData())},
        {loggedInState, entered, SLOT(openMainWindow())},
        {loggedInState, entered, SIGNAL(loggedIn())},
        {loggedInState, exited, SLOT(cleanUpMainWindow())},
        {loggedInState, exited, SLOT(exitSession())},
        {loggingOut, entered, SLOT(sendLogout())},
        {waitingForServer, exited, SLOT(cleanUpReconnect())},
        {waitingForServer, exited, SLOT(closeServerWaitDialog())},
        {closing, entered, SLOT(shutdown())},
    };
    for (const ActionRow& row : actions)
        connect(row.state, row.stateSignal, this, row.action);

    if (connectionLostTransition)
        connect(connectionLostTransition, &QSignalTransition::triggered, loginDialog, &ILoginDialog::markConnectionLost);

    switchToCommandLineConnection();
    lifecycle.setInitialState(common::DatabaseHelper::getCurrentDatabaseConnection() ? probeServerConnection : disconnected);
    lifecycle.start();
}

void OrvaneApplication::switchToCommandLineConnection()
{
    if (autoLoginConnection.isEmpty())
        return;
    const std::optional<common::DatabaseNode> current = common::DatabaseHelper::getCurrentDatabaseConnection();
    if (current && current->name == autoLoginConnection)
        return;
    for (common::DatabaseNode node : common::DatabaseHelper::getRecentDatabaseConnections()) {
        if (node.name == autoLoginConnection) {
            qInfo() << "Switching to connection" << autoLoginConnection << "before auto-login.";
            node.lastUsed = QDateTime::currentDateTime();
            node.used = true;
            common::DatabaseHelper::persistDatabaseConnection(node);
            return;
        }
    }
    qWarning().noquote() << "Connection not found:" << autoLoginConnection;
}

void OrvaneApplication::probeServer()
{
    if (!probe) {
        probe = new ServerProbe(this);
        // The server that answered is the one every proxy talks to from now on.
        connect(probe, &ServerProbe::probingSuccess, this, [] {
            if (const std::optional<common::DatabaseNode> node = common::DatabaseHelper::getCurrentDatabaseConnection()) {
                common::ServerConfiguration configuration;
                configuration.securityLevel = node->securityLevel;
                configuration.address = node->address;
                configuration.port = node->port;
                configuration.signalingPort = node->signalingPort;
                configuration.certificateFingerprint = node->certificateFingerprint;
                remote::RemoteServiceBase::setConfig(configuration);
            }
        });
        connect(probe, &ServerProbe::probingSuccess, this, &OrvaneApplication::probingSuccess);
        connect(probe, &ServerProbe::probingFailure, this, &OrvaneApplication::probingFailure);
    }
    probe->probeServer(common::DatabaseHelper::getCurrentDatabaseConnection());
}

// ---- login pages, session and shutdown ----

void OrvaneApplication::presentLoginDialog()
{
    if (loginDialog->isVisible())
        return;
    loginDialog->open();
    connect(loginDialog, &ILoginDialog::closeRequested, this, &OrvaneApplication::shutdownRequested, Qt::UniqueConnection);
    connect(loginDialog, &ILoginDialog::logoutRequested, this, &OrvaneApplication::logoutRequested, Qt::UniqueConnection);
}

void OrvaneApplication::showServerSelector()
{
    presentLoginDialog();
    loginDialog->switchToServerSelector();
}

void OrvaneApplication::showCompanySelectorScreen()
{
    presentLoginDialog();
    loginDialog->switchToCompanySelector();
}

void OrvaneApplication::showLoginScreen()
{
    presentLoginDialog();
    loginDialog->switchToLoginScreen();
    if (!autoLoginUserName.isEmpty() || !autoLoginConnection.isEmpty()) {
        if (loginDialog->handleAutoLogin(autoLoginUserName, autoLoginPassword, autoLoginConnection)) {
            autoLoginUserName.clear();
            autoLoginPassword.clear();
            autoLoginConnection.clear();
        }
    }
}

void OrvaneApplication::initialized()
{
    lifecycleInitialized = true;
}

void OrvaneApplication::initializeFull()
{
    if (deinitializeWait) {
        disconnect(*deinitializeWait);
        deinitializeWait.reset();
    }
    lifecycleService->initialize()->runUnmanaged();
}

void OrvaneApplication::authenticateSignalSockets()
{
    lifecycleService->authenticate()->runUnmanaged();
}

void OrvaneApplication::enterSession()
{
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    helper->enterSessionScope();
    const common::LoginResponse& response = loginDialog->getLoginResponse();
    const common::CompanyAndRelatedAdminGroup& company = loginDialog->getSelectedCompany();
    resolveService<core::IAuthContext>(helper)->setLoginData(
        response.token_, loginDialog->getLoginName(), company.adminGroupId_, company.adminGroupName_, response.fullName_,
        response.externalId_, response.ldapId_, company.companyId_, company.companyName_);
    // The operator's own choices live in the settings store, one place per server and operator,
    // until a settings service keeps them on the server.
    if (auto* preferences = dynamic_cast<core::AdminPreferenceCache*>(resolveService<core::IAdminPreferenceCache>(helper).get())) {
        const std::optional<common::DatabaseNode> node = common::DatabaseHelper::getCurrentDatabaseConnection();
        const QString server = node ? QStringLiteral("%1:%2").arg(node->address).arg(node->port) : QString();
        preferences->useStore(common::DatabaseHelper::settings,
                              core::AdminPreferenceCache::storeGroup(server, loginDialog->getLoginName()));
    }
}

void OrvaneApplication::loadSessionData()
{
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    const std::shared_ptr<core::IAuthContext> authContext = resolveService<core::IAuthContext>(helper);
    const std::shared_ptr<core::IAdminPreferenceCache> preferences = resolveService<core::IAdminPreferenceCache>(helper);
    auto* concreteContext = dynamic_cast<core::AuthContext*>(authContext.get());
    auto* concretePreferences = dynamic_cast<core::AdminPreferenceCache*>(preferences.get());
    const std::shared_ptr<common::IAuthenticationService> service = authentication();
    if (!service || !concreteContext || !concretePreferences) {
        // Nothing is granted without the server's privilege set.
        qWarning() << "Session data not read: the session goes on with the defaults.";
        if (concreteContext)
            concreteContext->setPrivileges({});
        if (concretePreferences)
            concretePreferences->markAdminDataKnown();
        return;
    }
    const common::CallerContext context = authContext->getCallerContext();
    const quint64 generation = sessionGeneration;
    QPointer<OrvaneApplication> self(this);
    // Listening first: a change made while the set is read is not missed.
    privilegeListener = std::make_shared<common::Callback<common::PrivilegeSet>>(
        [self, generation](common::PrivilegeSet privileges) {
            if (self && generation == self->sessionGeneration)
                self->applyPrivileges(privileges);
        },
        QUuid::createUuid(), this);
    try {
        service->listenToPrivilegeChanges(context, privilegeListener)
            ->onEnded(
                [](std::shared_ptr<sqnd::common::AsyncTask> task, bool ok) {
                    if (!ok)
                        qWarning().noquote() << "Privilege changes are not listened to:"
                                             << describeFailure(task ? task->getStoredException() : nullptr);
                },
                true)
            ->runUnmanaged();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Privilege changes are not listened to:" << e.what();
    }
    runSessionQuery<bool>(
        [service, context] { return service->loggedInAsDefaultCompany(context); }, "loggedInAsDefaultCompany",
        [concreteContext](const bool& managerCompany) { concreteContext->setManagerCompany(managerCompany); });
    runSessionQuery<common::AdministratorData>(
        [service, context] { return service->getAdminData(context); }, "getAdminData",
        [preferences](const common::AdministratorData& data) {
            // An empty name keeps the one of the login.
            if (!data.fullName_.isEmpty())
                preferences->setFullName(data.fullName_);
            preferences->setEmail(data.email_);
        },
        [concretePreferences] { concretePreferences->markAdminDataKnown(); });
    runSessionQuery<common::PrivilegeSet>(
        [service, context] { return service->getPrivileges(context); }, "getPrivileges",
        [this](const common::PrivilegeSet& privileges) { applyPrivileges(privileges); },
        [concreteContext] {
            // A set that could not be read grants nothing.
            if (!concreteContext->privilegesKnown())
                concreteContext->setPrivileges({});
        });
}

void OrvaneApplication::applyPrivileges(const common::PrivilegeSet& privileges)
{
    QHash<QString, int> levels;
    for (auto item = privileges.privileges_.constBegin(); item != privileges.privileges_.constEnd(); ++item)
        levels.insert(item.key().getName(), static_cast<int>(item.value()));
    if (auto* context = dynamic_cast<core::AuthContext*>(
            resolveService<core::IAuthContext>(InjectorHelper::getInstance({})).get()))
        context->setPrivileges(std::move(levels));
}

template <typename T>
void OrvaneApplication::runSessionQuery(std::function<std::shared_ptr<sqnd::common::AsyncFunction<T>>()> start,
                                        const char* name, std::function<void(const T&)> store,
                                        std::function<void()> settled)
{
    const quint64 generation = sessionGeneration;
    QPointer<OrvaneApplication> self(this);
    auto ended = [self, generation, name, store, settled](std::shared_ptr<sqnd::common::AsyncTask> task, bool ok) {
        if (!self || generation != self->sessionGeneration)
            return;
        std::exception_ptr failure = task ? task->getStoredException() : std::exception_ptr();
        if (ok) {
            try {
                const auto typed = std::dynamic_pointer_cast<sqnd::common::AsyncFunction<T>>(task);
                if (!typed)
                    throw std::runtime_error("unexpected task type");
                store(typed->getResult());
            } catch (...) {
                ok = false;
                failure = std::current_exception();
            }
        }
        if (!ok)
            qWarning().noquote() << "Session query" << name
                                 << "failed, the session goes on with its default:" << describeFailure(failure);
        if (settled)
            settled();
    };
    try {
        start()->onEnded(ended, true)->setTimeout(SessionQueryLimitMs)->runUnmanaged();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Session query" << name << "could not start:" << e.what();
        // Settled from the event loop like a task would be.
        if (settled)
            QTimer::singleShot(0, this, [this, generation, settled] {
                if (generation == sessionGeneration)
                    settled();
            });
    }
}

QString OrvaneApplication::describeFailure(const std::exception_ptr& failure)
{
    if (!failure)
        return QStringLiteral("no answer in time");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void OrvaneApplication::openMainWindow()
{
    if (loginDialog->isVisible()) {
        disconnect(loginDialog, &ILoginDialog::closeRequested, this, &OrvaneApplication::shutdownRequested);
        loginDialog->markClosedByApplication();
        loginDialog->close();
    }
    mainWindowOpen = true;
    if (mainWindow)
        return;

    const common::LoginResponse& response = loginDialog->getLoginResponse();
    // A response without a usable language keeps the one in use.
    const QLocale::Language language = common::Localizer::getLocaleForLanguageKey(response.language_).language();
    if (language != QLocale::C && language != QLocale::AnyLanguage)
        currentLanguage = language;
    setLanguage(static_cast<QLocale::Language>(currentLanguage));
    LoggedInAdminWidget::SHOW_COMPANY_BUTTON = loginDialog->getCompanies().size() > 1;

    MainWindowProvider::currentLanguage = &currentLanguage;
    MainWindowProvider::mustChangePassword = response.mustChangePassword_;
    mainWindow = resolveService<core::IMainWindow>(InjectorHelper::getInstance({}));
    auto* carrier = mainWindow->meta();
    connect(carrier, &core::details::IMainWindowMeta::logoutRequested, this, &OrvaneApplication::logoutRequested);
    connect(carrier, &core::details::IMainWindowMeta::companyChangeRequested, this,
            &OrvaneApplication::companyChangeRequested);
    connect(carrier, &core::details::IMainWindowMeta::closeWindowRequested, this, &OrvaneApplication::shutdownRequested);
    mainWindow->widget()->update();
    if (response.mustChangePassword_)
        mainWindow->changePassword(loginDialog->getLoginPassword(), true, false);
    // The typed password served only the forced change, which now holds its own copy.
    if (auto* dialog = qobject_cast<AbstractLoginDialog*>(loginDialog))
        dialog->forgetLoginPassword();
}

void OrvaneApplication::cleanUpMainWindow()
{
    loginDialog->changeLanguage(static_cast<QLocale::Language>(currentLanguage));
    serverLogoutSkipped = mainWindow && mainWindow->isServerDisconnected();
    forceCleanMainWindow();
}

void OrvaneApplication::forceCleanMainWindow()
{
    if (mainWindow) {
        auto* carrier = mainWindow->meta();
        // This close ends the session, not the program.
        disconnect(carrier, &core::details::IMainWindowMeta::closeWindowRequested, this,
                   &OrvaneApplication::shutdownRequested);
        emit carrier->closeWindowRequested();
        mainWindow->releaseCurrentPage();
        mainWindow.reset();
    }
    mainWindowOpen = false;
}

void OrvaneApplication::exitSession()
{
    ++sessionGeneration;
    if (privilegeListener) {
        privilegeListener->doCleanup();
        privilegeListener.reset();
    }
    InjectorHelper::getInstance({})->exitScope();
}

std::shared_ptr<common::IAuthenticationService> OrvaneApplication::authentication()
{
    if (authenticationService)
        return authenticationService;
    try {
        authenticationService = resolveService<RemoteService<common::IAuthenticationService>>(InjectorHelper::getInstance({}));
    } catch (const std::exception& e) {
        qWarning() << "No authentication service:" << e.what();
    }
    return authenticationService;
}

void OrvaneApplication::sendLogout()
{
    const std::shared_ptr<common::IAuthenticationService> service = authentication();
    if (serverLogoutSkipped || !service) {
        qWarning() << "Logout was not called on the server.";
        if (service)
            service->logoutLocally()->runUnmanaged();
        emit loggedOut();
        emit shutdownStateChanged();
        return;
    }
    common::CallerContext context;
    context.companyId_ = loginDialog->getSelectedCompany().companyId_;
    QPointer<OrvaneApplication> self(this);
    service->logout(context)
        ->onEnded(
            [self](std::shared_ptr<sqnd::common::AsyncTask>, bool) {
                if (!self)
                    return;
                emit self->loggedOut();
                emit self->shutdownStateChanged();
            },
            true)
        ->runUnmanaged();
}

void OrvaneApplication::closeMessageBoxesOnDisconnect()
{
    if (mainWindow)
        mainWindow->setServerDisconnected(true);
    for (QWidget* widget : topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            qCritical() << "One found.";
            box->close();
        }
    }
}

void OrvaneApplication::onNumberOfTasksChanged(int /*tasks*/, int runningTasks)
{
    if (tasksRunning && runningTasks == 0) {
        tasksRunning = false;
        emit shutdownStateChanged();
    } else if (!tasksRunning && runningTasks > 0) {
        tasksRunning = true;
        emit shutdownStateChanged();
    }
}

void OrvaneApplication::deinitialize()
{
    if (tasksRunning || mainWindowOpen || !lifecycleInitialized) {
        if (!deinitializeWait) {
            deinitializeWait = std::make_shared<QMetaObject::Connection>();
            *deinitializeWait = connect(
                this, &OrvaneApplication::shutdownStateChanged, this,
                [this] {
                    if (tasksRunning || mainWindowOpen || !lifecycleInitialized || !deinitializeWait)
                        return;
                    disconnect(*deinitializeWait);
                    deinitializeWait.reset();
                    finishDeinitialize();
                },
                Qt::DirectConnection);
        }
        return;
    }
    finishDeinitialize();
}

void OrvaneApplication::finishDeinitialize()
{
    lifecycleService->deinitialize()
        ->onFinished([this](std::shared_ptr<sqnd::common::AsyncTask>) {
            lifecycleInitialized = false;
            emit shutdownStateChanged();
        })
        ->runUnmanaged();
}

QString OrvaneApplication::pendingShutdownConditions() const
{
    QStringList pending;
    if (tasksRunning)
        pending << QStringLiteral("running tasks");
    if (mainWindowOpen)
        pending << QStringLiteral("open main window");
    if (lifecycleInitialized)
        pending << QStringLiteral("open push channel");
    return pending.join(QStringLiteral(", "));
}

void OrvaneApplication::shutdown()
{
    ClientLogging::flushEveryMessage();
    // Nothing that is still on its way to the server is waited for: it is cancelled first.
    if (tasksRunning) {
        qInfo() << "Shutdown cancels the remote calls under way.";
        remote::RemoteServiceBase::cancelRequestsInFlight();
    }
    if (tasksRunning || mainWindowOpen || lifecycleInitialized) {
        if (!shutdownWait) {
            shutdownWait = std::make_shared<QMetaObject::Connection>();
            *shutdownWait = connect(
                this, &OrvaneApplication::shutdownStateChanged, this,
                [this] {
                    if (tasksRunning || mainWindowOpen || lifecycleInitialized || !shutdownWait)
                        return;
                    disconnect(*shutdownWait);
                    shutdownWait.reset();
                    finishShutdown();
                },
                Qt::DirectConnection);
            // The program must end even when a task or the push channel never lets go.
            shutdownLimitTimer = new QTimer(this);
            shutdownLimitTimer->setSingleShot(true);
            connect(shutdownLimitTimer, &QTimer::timeout, this, [this] {
                if (!shutdownWait)
                    return;
                qWarning().noquote() << "Shutdown is still waiting for:" << pendingShutdownConditions();
                disconnect(*shutdownWait);
                shutdownWait.reset();
                taskService->shutdown(1000);
                finishShutdown();
            });
            shutdownLimitTimer->start(ShutdownWaitLimitMs);
        }
        return;
    }
    finishShutdown();
}

void OrvaneApplication::finishShutdown()
{
    if (shutdownLimitTimer)
        shutdownLimitTimer->stop();
    connect(loginDialog, &QObject::destroyed, this, &QCoreApplication::quit);
    ILoginDialog* dialog = loginDialog;
    QTimer::singleShot(1000, dialog, [dialog] { dialog->deleteLater(); });
}

void OrvaneApplication::onTerminationSignal(int signalNumber)
{
    qInfo() << "Termination requested by signal" << signalNumber;
    ClientLogging::flushEveryMessage();
    if (terminationPending)
        return;
    terminationPending = true;
    deliverTerminationRequest();
}

void OrvaneApplication::deliverTerminationRequest()
{
    // The probe state has no way out to the end; the request waits until the probe is decided.
    if (lifecycle.configuration().isEmpty() || lifecycle.configuration().contains(probeServerConnectionState)) {
        QTimer::singleShot(100, this, &OrvaneApplication::deliverTerminationRequest);
        return;
    }
    if (lifecycle.isRunning())
        emit shutdownRequested();
}

// ---- reconnection ----

void OrvaneApplication::setUpReconnection()
{
    ReconnectionController::Services services;
    services.authentication = [this] { return authentication(); };
    services.lifecycle = lifecycleService;
    services.serverControl = serverControlService;
    services.mainWindow = [this] { return mainWindow; };
    services.callerContext = [] {
        return resolveService<core::IAuthContext>(InjectorHelper::getInstance({}))->getCallerContext();
    };
    services.sessionActive = [this] {
        return serverFunctioningState && lifecycle.configuration().contains(serverFunctioningState);
    };
    reconnection = new ReconnectionController(std::move(services), this);
    connect(reconnection, &ReconnectionController::serverHeartbeatLost, this, &OrvaneApplication::serverHeartbeatLost);
    connect(reconnection, &ReconnectionController::serverReconnected, this, &OrvaneApplication::serverReconnected);
    connect(reconnection, &ReconnectionController::serverLost, this, &core::OrvaneApplicationBase::serverLost);
    // A session that came back answers the server again: its logout is sent.
    connect(this, &OrvaneApplication::serverReconnected, this, [this] {
        if (mainWindow)
            mainWindow->setServerDisconnected(false);
    });
}

void OrvaneApplication::tryToReconnect()
{
    reconnection->tryToReconnect();
}

void OrvaneApplication::cleanUpReconnect()
{
    reconnection->cleanUpReconnect();
}

void OrvaneApplication::turnOffReconnect()
{
    reconnection->turnOffReconnect();
}

void OrvaneApplication::openServerWaitDialog()
{
    reconnection->openServerWaitDialog();
}

void OrvaneApplication::closeServerWaitDialog()
{
    reconnection->closeServerWaitDialog();
}

} // namespace orvane::client

#include "moc_OrvaneApplication.cpp"
