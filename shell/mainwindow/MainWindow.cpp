#include "shell/mainwindow/MainWindow.h"

#include "libs/common/APIException.h"
#include "libs/common/Localizer.h"
#include "libs/core/window/AlertWidget.h"
#include "libs/core/session/DisasterNotifier.h"
#include "serialization/records/EventProjection.h"
#include "libs/core/window/HistoryNavigationWidget.h"
#include "libs/services/IAdditionalAPIService.h"
#include "libs/core/session/IAdminPreferenceCache.h"
#include "libs/core/session/IAdminPreferenceCacheMeta.h"
#include "libs/core/session/IAlertsManager.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/session/IAuthContextMeta.h"
#include "libs/core/session/IClientHookRegistry.h"
#include "libs/services/IMonitorAPIService.h"
#include "libs/core/screens/IPageBase.h"
#include "libs/core/screens/IPageBaseMeta.h"
#include "libs/services/ISettingsAPIService.h"
#include "libs/core/session/IStylesheetLoader.h"
#include "libs/core/session/ITaskRegistry.h"
#include "libs/services/IUploadAPIService.h"
#include "libs/core/window/InfoBar.h"
#include "libs/core/menus/MainMenu.h"
#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/menus/NavigationHistory.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/factory/UIFactory.h"
#include "libs/core/screens/continueOn.h"
#include "libs/core/factory/normalizedTypeName.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTaskService.h"
#include "shell/mainwindow/MainWindowForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QPointer>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QTranslator>
#include <QtDebug>

#include <exception>
#include <tuple>

namespace orvane::client {

namespace mainwindowdetail {

QString typeText(std::type_index type)
{
    return QString::fromStdString(core::normalizedTypeName(type));
}

template <typename T>
std::type_index key()
{
    return std::type_index(typeid(T));
}

} // namespace mainwindowdetail

using mainwindowdetail::key;

MainWindow::MainWindow(std::shared_ptr<common::IMonitorAPIService> monitorService,
                       std::shared_ptr<common::ISettingsAPIService> settingsService,
                       std::shared_ptr<common::IAdditionalAPIService> additionalService,
                       std::shared_ptr<common::IUploadAPIService> uploadService,
                       std::shared_ptr<core::IStylesheetLoader> stylesheetLoader,
                       std::shared_ptr<core::IAuthContext> authContext,
                       std::shared_ptr<core::IAdminPreferenceCache> adminPreferences,
                       std::shared_ptr<core::IAlertsManager> alertsManager,
                       std::shared_ptr<core::ITaskRegistry> taskRegistry,
                       std::shared_ptr<core::IClientHookRegistry> clientHookRegistry, int* currentLanguage,
                       bool mustChangePassword, QWidget* parent)
    : QMainWindow(parent)
    , sqnd::common::TaskManager<sqnd::common::CancellableOnly>(resolveService<sqnd::common::AsyncTaskService>())
    , navigationHistory(std::make_shared<NavigationHistory>())
    , currentLanguage(currentLanguage)
    , monitorService(std::move(monitorService))
    , settingsService(std::move(settingsService))
    , additionalService(std::move(additionalService))
    , uploadService(std::move(uploadService))
    , stylesheetLoader(std::move(stylesheetLoader))
    , authContext(std::move(authContext))
    , adminPreferences(std::move(adminPreferences))
    , clientHookRegistry(std::move(clientHookRegistry))
    , mustChangePassword(mustChangePassword)
    , ui(new MainWindowForm())
    , alertsManager(std::move(alertsManager))
    , taskRegistry(std::move(taskRegistry))
    , headerColor(QStringLiteral("#087CB5"))
    , alertHeaderColor(QStringLiteral("#e45f56"))
    , normalHeaderColor(QStringLiteral("#087CB5"))
{
    disasterNotifier = new DisasterNotifier(this->authContext, this);
    // After the concrete window's constructor, from the event loop; gone with the window.
    QTimer::singleShot(0, this, [this]() { afterLogin(); });
}

MainWindow::~MainWindow()
{
    stopHeaderColorCycle();
    delete ui;
    ui = nullptr;
    if (alertsManager)
        alertsManager->stop();
    if (currentPage && currentPage->widget())
        currentPage->widget()->setParent(nullptr); // the page belongs to its shared owners, not to Qt
    currentPage.reset();
    finishManagedTasks();
}

// ---- IMainWindow -----------------------------------------------------------------------------

QWidget* MainWindow::widget()
{
    return this;
}

std::shared_ptr<common::IPageBase> MainWindow::getCurrentPage()
{
    return currentPage;
}

void MainWindow::changePageToShortcut(common::PageShortcut shortcut)
{
    changePage(shortcut.getPage(), {}, shortcut.getSavedPage(), true, std::nullopt);
}

void MainWindow::releaseCurrentPage()
{
    currentPage.reset();
}

void MainWindow::setServerDisconnected(bool disconnected)
{
    serverDisconnected = disconnected;
}

bool MainWindow::isServerDisconnected()
{
    return serverDisconnected;
}

void MainWindow::setVersionInTitle(QString version)
{
    setWindowTitle(QStringLiteral("Orvane Enterprise v") + version);
}

void MainWindow::refreshHelpState()
{
    if (mainMenuStructure.mainMenu && adminPreferences)
        mainMenuStructure.mainMenu->setHelpState(adminPreferences->getHelpState());
}

void MainWindow::changeLanguage(int language)
{
    if (!currentLanguage)
        return;
    const int previous = *currentLanguage;
    *currentLanguage = language;
    if (language == previous)
        return;
    // The box speaks the new language already.
    const auto translators =
        common::Localizer::getRegisteredTranslators(QLocale(static_cast<QLocale::Language>(language), QLocale::AnyCountry));
    auto inNewLanguage = [&translators](const char* text) {
        for (const auto& translator : translators) {
            const QString translated = translator ? translator->translate("MainWindow", text) : QString();
            if (!translated.isEmpty())
                return translated;
        }
        return QString::fromUtf8(text);
    };
    core::MessageBoxPresenter::information(
        this, inNewLanguage(QT_TRANSLATE_NOOP("MainWindow", "Language changed")),
        inNewLanguage(QT_TRANSLATE_NOOP("MainWindow", "Please log out and log in again to change language.")));
}

void MainWindow::registerSizeableTable(QObject* table)
{
    connect(table, SIGNAL(weightingChanged(QString, QList<float>)), this,
            SLOT(notifyTableResized(QString, QList<float>)));
    connect(this, SIGNAL(resizeTableEvent(QString, QList<float>)), table, SLOT(resizeByWeighting(QString, QList<float>)));
}

void MainWindow::notifyTableResized(QString tableName, QList<float> weights)
{
    emit resizeTableEvent(tableName, weights);
}

bool MainWindow::isInfoBarHidden(std::type_index screen, QString name, int id)
{
    const auto found = hiddenInfoBars.constFind(InfoBar::getInfoBarKey(screen, name));
    return found != hiddenInfoBars.constEnd() && found->contains(id);
}

void MainWindow::hideInfoBar(QString key, int id)
{
    hiddenInfoBars[key].append(id);
}

void MainWindow::hideInfoBar(std::type_index screen, QString name, int id)
{
    const QString barKey = InfoBar::getInfoBarKey(screen, name);
    hideInfoBar(barKey, id);
    // A bar the operator closes stays closed in later sessions.
    if (!adminPreferences)
        return;
    QMap<QString, QString> stored = adminPreferences->getStoredMap(core::IAdminPreferenceCache::HiddenInfoBars);
    QStringList ids = stored.value(barKey).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (ids.contains(QString::number(id)))
        return;
    ids << QString::number(id);
    stored.insert(barKey, ids.join(QLatin1Char(',')));
    adminPreferences->setStoredMap(core::IAdminPreferenceCache::HiddenInfoBars, stored);
}

template <typename Carrier>
void MainWindow::whenKnown(std::function<bool()> known, Carrier* carrier, void (Carrier::*announced)(),
                           std::function<void()> step)
{
    if (known()) {
        step();
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(carrier, announced, this, [once, known, step] {
        if (!known())
            return;
        disconnect(*once);
        step();
    });
}

// ---- navigation -------------------------------------------------------------------------------

void MainWindow::changePage(std::type_index page, QMap<QString, QVariant> pageArgs,
                            std::optional<db::SavedPage> savedPage, bool registerHistory,
                            std::optional<db::SavedPage::TabData> tabData)
{
    if (page == key<core::UploadMenu>() || page == key<common::IUploadPage>()
        || page == key<common::IUploadHistoryPage>()) {
        if (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
            requestImmediateUpload();
            return;
        }
    }
    const bool outside = core::MenuRegistry::isSubmenuOutsideMenuStructure(page);
    const core::SubmenuData data = core::MenuRegistry::getSubMenuData(page);
    if (authContext->getCompanyId() > 0 && !authContext->isManagerCompany() && data.managerCompanyOnly)
        return;
    if (!outside && !authContext->hasPrivilege(data.privilege, 1))
        return;
    if (!core::MenuRegistry::canCreateSubmenu(page)) {
        qWarning().noquote() << QStringLiteral("Page change refused, no page can be built for: %1")
                                    .arg(mainwindowdetail::typeText(page));
        return;
    }
    if (leavingDeferred)
        return;
    if (currentPage && !currentPage->canLeavePage())
        return;
    PageChange change{savedPage, page, tabData, pageArgs, registerHistory, outside};
    deferLeaving([this, change]() { switchPage(change); });
}

void MainWindow::switchPage(const PageChange& change)
{
    db::SavedPage state(0);
    if (change.savedPage) {
        state = *change.savedPage;
        state.setCurrentTab(1);
    }
    if (!change.savedPage || change.page == key<common::IBasicReportsPage>()) {
        if (std::optional<common::PageShortcut> last = navigationHistory->getLastPageArgs(change.page)) {
            if (change.tabData || change.savedPage) {
                const db::SavedPage& lastState = last->getSavedPage();
                const int n = lastState.getTabCount();
                db::SavedPage::TabData tab = change.tabData.value_or(db::SavedPage::TabData());
                tab.tabIndex_ = n;
                tab.name_ = QString::number(n);
                QList<db::SavedPage::TabData> tabs = lastState.getTabs();
                tabs.append(tab);
                state.setTabs(tabs);
                state.setTabCount(n + 1);
                state.setCurrentTab(n);
            } else {
                state = last->getSavedPage();
            }
        }
    }

    std::shared_ptr<common::IPageBase> newPage = core::MenuRegistry::createSubmenu(change.page, state, change.pageArgs);
    if (!newPage || !newPage->widget()) {
        // Nothing to show: the current page stays.
        qWarning().noquote() << QStringLiteral("Page change refused, no page was built for: %1")
                                    .arg(mainwindowdetail::typeText(change.page));
        return;
    }

    std::shared_ptr<common::IPageBase> oldPage = currentPage;
    if (oldPage && oldPage->isInitialized()) {
        qInfo().noquote() << QStringLiteral("Leaving page: ") + mainwindowdetail::typeText(typeid(*oldPage));
        if (change.registerHistory && oldPage->interfaceType() != newPage->interfaceType())
            navigationHistory->registerNewNavigation(oldPage);
        oldPage->deinitialize();
    }
    if (oldPage && oldPage->widget()) {
        QWidget* oldWidget = oldPage->widget();
        oldWidget->hide();
        if (ui && ui->pageLayout)
            ui->pageLayout->removeWidget(oldWidget);
        oldWidget->setParent(nullptr);
    }
    currentPage = newPage;
    oldPage.reset();

    if (historyWidget)
        historyWidget->setCurrentPage(currentPage);
    if (!change.outside && mainMenuStructure.mainMenu)
        mainMenuStructure.mainMenu->onNavigation(change.page);
    if (ui && ui->pageLayout) {
        ui->pageLayout->addWidget(currentPage->widget());
        currentPage->widget()->show();
    }
    qInfo().noquote() << QStringLiteral("Navigated to page: ") + mainwindowdetail::typeText(change.page);
}

bool MainWindow::deferLeaving(std::function<void()> action)
{
    if (!currentPage || !currentPage->getHasPendingManagedTask()) {
        action();
        return false;
    }
    leavingDeferred = true;
    deferredAction = std::move(action);
    if (auto* carrier = qobject_cast<common::details::IPageBaseMeta*>(currentPage->carrierObject()))
        connect(carrier, &common::details::IPageBaseMeta::hasPendingManagedTaskUpdated, this,
                &MainWindow::doDeferredPageLeaving, Qt::UniqueConnection);
    return true;
}

void MainWindow::doDeferredPageLeaving(bool hasTask)
{
    if (hasTask || !leavingDeferred || !deferredAction)
        return;
    std::function<void()> action = std::move(deferredAction);
    deferredAction = nullptr;
    leavingDeferred = false;
    action();
}

void MainWindow::cancelDeferredPageLeaving()
{
    if (currentPage)
        if (auto* carrier = qobject_cast<common::details::IPageBaseMeta*>(currentPage->carrierObject()))
            disconnect(carrier, &common::details::IPageBaseMeta::hasPendingManagedTaskUpdated, this,
                       &MainWindow::doDeferredPageLeaving);
    leavingDeferred = false;
    deferredAction = nullptr;
}

// The operator walks the session's pages with the side-bar history widget; the application's
// global back and forward have no history of their own to walk.
void MainWindow::changePageBack()
{
}

void MainWindow::changePageForward()
{
}

// ---- start and end of the session ---------------------------------------------------------------

void MainWindow::afterLogin()
{
    initUi();
    auto* search = new QShortcut(QKeySequence(QStringLiteral("Ctrl+K")), this);
    connect(search, &QShortcut::activated, this, &MainWindow::globalSearch);
    initTopBar();
    initSideBar();
    initAdditionalWidgets();
    initBottomBar();
    // The window opens with the session; what depends on the server's answers follows them.
    whenKnown([this] { return authContext->privilegesKnown(); }, authContext->meta(), &core::details::IAuthContextMeta::accessChanged, [this] {
        changePage(key<common::IDashboardPage>(), {}, db::SavedPage(0), true, std::nullopt);
        if (authContext->hasPrivilege(common::Privilege(key<common::IUploadPage>()), 1) && monitorService) {
            connect(monitorService->meta(), &common::details::IMonitorAPIServiceMeta::hasPendingChangesUpdated, this,
                    &MainWindow::uploadStateChanged);
            uploadStateChanged();
        }
        initAlerts();
    });
    qDebug().noquote() << "MainWindow::afterLogin finished.\n";
    if (adminPreferences)
        whenKnown([this] { return adminPreferences->isAdminDataKnown(); }, adminPreferences->meta(),
                  &core::details::IAdminPreferenceCacheMeta::adminDataKnown, [this] {
                      if (adminPreferences->getEmail().isEmpty() && !mustChangePassword)
                          QTimer::singleShot(20, this, [this]() { showEmailWarning(); });
                  });
    refreshHelpState();
    if (adminPreferences && !adminPreferences->getHelpState())
        QTimer::singleShot(0, this, [this]() { showWelcomeMessage(); });
    if (monitorService)
        connect(monitorService->meta(), &common::details::IMonitorAPIServiceMeta::immediateUploadFailed, this,
                &MainWindow::onImmediateUploadFailed);
    restoreHiddenInfoBars();
    if (clientHookRegistry)
        clientHookRegistry->mainWindowReady(this);
}

void MainWindow::showEmailWarning()
{
    if (!core::MessageBoxPresenter::warning(this, tr("E-mail address field is mandatory"),
                                            tr("Please enter a valid e-mail address before continuing.")))
        return; // the session ended under the box, and the window with it
    changePassword(QString(), false, true);
}

void MainWindow::showWelcomeMessage()
{
    core::MessageBoxPresenter::Request request;
    request.parent = this;
    request.icon = QMessageBox::Information;
    request.title = tr("Accessing the manual");
    request.text = tr("Welcome!\nIf there are any questions regarding the operation of the software, please "
                            "check the user manual, which can be accessed from the Help menu.");
    request.customButtons = {{tr("Go to manual"), QMessageBox::NoRole}, {tr("OK"), QMessageBox::YesRole}};
    request.checkBoxText = tr("Do not show this again.");
    const core::MessageBoxPresenter::Answer answer = core::MessageBoxPresenter::show(request);
    if (answer.abandoned)
        return; // the session ended under the box, and the window with it
    if (adminPreferences)
        adminPreferences->setHelpState(answer.checked);
    if (mainMenuStructure.mainMenu)
        mainMenuStructure.mainMenu->setHelpState(answer.checked);
    if (answer.customButton == 0)
        changePageToShortcut(common::PageShortcut(key<common::IHelpPage>(), db::SavedPage(0)));
}

void MainWindow::restoreHiddenInfoBars()
{
    if (!adminPreferences)
        return;
    const QMap<QString, QString> stored = adminPreferences->getStoredMap(core::IAdminPreferenceCache::HiddenInfoBars);
    for (auto entry = stored.constBegin(); entry != stored.constEnd(); ++entry)
        for (const QString& part : entry.value().split(QLatin1Char(',')))
            hideInfoBar(entry.key(), part.toInt(nullptr, 10));
}

void MainWindow::changePassword(QString oldPass, bool logoutIfRejected, bool startOnEmail)
{
    QTimer::singleShot(0, this, [this, oldPass, logoutIfRejected, startOnEmail]() {
        QMap<QString, QVariant> args;
        args.insert(QStringLiteral("OldPassword"), oldPass);
        args.insert(QStringLiteral("EmailStart"), startOnEmail);
        if (logoutIfRejected)
            args.insert(QStringLiteral("MustChangePassword"), true);
        try {
            UIFactory::openDialogBase(
                key<common::IChangePasswordDialog>(), this, sqnd::any(std::tuple<QMap<QString, QVariant>>(args)),
                [this, logoutIfRejected](common::IDialogBase* built) {
                    QDialog* dialog = built ? built->dialog() : nullptr;
                    if (!dialog)
                        return;
                    dialog->setWindowTitle(QObject::tr("Operator settings"));
                    // Opened modal by the factory, without a nested event loop that the end of the
                    // session could pull the window out of.
                    dialog->setModal(true);
                    if (logoutIfRejected)
                        connect(dialog, &QDialog::rejected, this, &MainWindow::doLogout);
                    connect(dialog, &QDialog::accepted, this, [this]() {
                        if (adminPreferences)
                            setAdminDisplayName(adminPreferences->getDisplayName());
                    });
                });
        } catch (const std::exception& error) {
            qWarning().noquote() << QStringLiteral("Unable to open the change password dialog: %1")
                                        .arg(QString::fromUtf8(error.what()));
        }
    });
}

void MainWindow::changePassword(QString oldPass, bool logoutIfRejected)
{
    changePassword(oldPass, logoutIfRejected, false);
}

void MainWindow::changePassword(QString oldPass)
{
    changePassword(oldPass, false, false);
}

void MainWindow::changePassword()
{
    changePassword(QString(), false, false);
}

bool MainWindow::confirmBackgroundTasks()
{
    if (!taskRegistry || taskRegistry->getRunningTaskCount() < 1)
        return true;
    return core::MessageBoxPresenter::question(
        this, tr("Background tasks running"),
        tr("There are background tasks running. Are you sure you want to cancel them and quit?"));
}

void MainWindow::leaveSession(void (core::details::IMainWindowMeta::*signal)())
{
    if (leavingDeferred)
        return;
    if (currentPage && !currentPage->canLeavePage())
        return;
    if (!authContext->canEndSession() || !UIFactory::canExternalWindowsClose() || !confirmBackgroundTasks())
        return;
    if (alertsManager)
        alertsManager->endSession();
    deferLeaving([this, signal]() { emit(meta()->*signal)(); });
}

void MainWindow::doLogout()
{
    leaveSession(&core::details::IMainWindowMeta::logoutRequested);
}

void MainWindow::doCompanyChange()
{
    leaveSession(&core::details::IMainWindowMeta::companyChangeRequested);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (leavingDeferred)
        return;
    if ((currentPage && !currentPage->canLeavePage()) || !UIFactory::canExternalWindowsClose()
        || !confirmBackgroundTasks())
        return;
    qDebug().noquote() << "MainWindow: Close request\n";
    auto action = [this]() {
        qDebug().noquote() << "MainWindow: Deferred close event\n";
        emit meta()->closeWindowRequested();
    };
    if (currentPage && currentPage->getHasPendingManagedTask()) {
        qDebug().noquote() << "MainWindow: Deferring close event...\n";
        deferLeaving(action);
    } else {
        qDebug().noquote() << "MainWindow: Close event...\n";
        action();
    }
}

void MainWindow::showMigrationMessage()
{
    if (!core::MessageBoxPresenter::information(
            this, tr("The database migartion finished."),
            tr("It changed the server configuration.\nThe client will log out now and you have to sign in again "
                     "for the changes to take effect.")))
        return; // the session ended under the box, and the window with it
    emit meta()->logoutRequested();
}

// ---- the form and window-wide behaviour -------------------------------------------------------

void MainWindow::initUi()
{
    ui->setupUi(this);
    showMaximized();
    if (QCoreApplication::instance()) {
        // The application's history signals exist only on the full application object.
        QCoreApplication* app = QCoreApplication::instance();
        if (app->metaObject()->indexOfSignal("globalHistoryBack()") >= 0) {
            connect(app, SIGNAL(globalHistoryBack()), this, SLOT(changePageBack()));
            connect(app, SIGNAL(globalHistoryForward()), this, SLOT(changePageForward()));
        }
    }
    if (settingsService)
        connect(settingsService->meta(), &common::details::ISettingsAPIServiceMeta::migrationFinished, this,
                &MainWindow::showMigrationMessage);
    if (stylesheetLoader) {
        connect(stylesheetLoader->meta(), &core::details::IStylesheetLoaderMeta::globalRefreshStart, this,
                &MainWindow::refreshStylesheetsStart);
        connect(stylesheetLoader->meta(), &core::details::IStylesheetLoaderMeta::globalRefreshEnd, this,
                &MainWindow::refreshStylesheetsEnd);
    }
    auto* cycle = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+G, Ctrl+Shift+A, Ctrl+Shift+Y")), this);
    connect(cycle, &QShortcut::activated, this, &MainWindow::startHeaderColorCycle);
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, [this]() {
        ui->sideBarWrapper->setVisible(ui->sideBarWrapper->isHidden());
        ui->topWrapper->setVisible(ui->topWrapper->isHidden());
    });
    setHeaderColor(headerColor);
    if (settingsService) {
        std::shared_ptr<sqnd::common::AsyncFunction<QList<quint16>>> check = settingsService->isServerSocketListening();
        if (check)
            check->onFinishedAs<QList<quint16>>(core::continueOn(this, &MainWindow::showSocketError), true)
                ->runManaged(this, std::nullopt, sqnd::common::ManagedTaskBehaviour::CancelOnExit);
    }
    emit meta()->initializationFinished();
}

bool MainWindow::areAlertsEnabled()
{
    return true;
}

QWidget* MainWindow::getMainMenuAuxiliary()
{
    return mainMenuStructure.mainMenuAuxiliary;
}

QWidget* MainWindow::getSubMenuAuxiliary()
{
    return mainMenuStructure.subMenuAuxiliary;
}

void MainWindow::setHeaderColor(QColor color)
{
    headerColor = color;
    if (!ui || !ui->topWrapper)
        return;
    const QString text = QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue());
    ui->topWrapper->setStyleSheet(QStringLiteral("#topWrapper {") + text + QStringLiteral("}"));
    ui->sideBarFrontPosition->setStyleSheet(QStringLiteral("QWidget#LogoOuterWrapper {") + text + QStringLiteral("}"));
}

void MainWindow::startHeaderColorCycle()
{
    if (!headerAnimations.isEmpty())
        return;
    const QList<QColor> colors = {QColor(QStringLiteral("#e40303")), QColor(QStringLiteral("#ff8c00")),
                                  QColor(QStringLiteral("#ffed00")), QColor(QStringLiteral("#008026")),
                                  QColor(QStringLiteral("#004dff")), QColor(QStringLiteral("#750787"))};
    for (int i = 0; i < colors.size(); ++i) {
        auto* animation = new QPropertyAnimation(this, "headerColor");
        animation->setDuration(2000);
        animation->setStartValue(colors[i]);
        animation->setEndValue(colors[(i + 1) % colors.size()]);
        headerAnimations.append(animation);
    }
    for (int i = 0; i < headerAnimations.size(); ++i)
        connect(headerAnimations[i], &QPropertyAnimation::finished, this, [this, i]() {
            if (headerAnimations.isEmpty())
                return;
            headerAnimations[(i + 1) % headerAnimations.size()]->start(QAbstractAnimation::KeepWhenStopped);
        });
    headerAnimations.first()->start(QAbstractAnimation::KeepWhenStopped);
}

void MainWindow::stopHeaderColorCycle()
{
    for (QPropertyAnimation* animation : headerAnimations) {
        animation->stop();
        animation->deleteLater();
    }
    headerAnimations.clear();
}

void MainWindow::refreshStylesheetsStart()
{
    savedTitle = windowTitle();
    setWindowTitle(savedTitle + QStringLiteral(" - Refreshing"));
}

void MainWindow::refreshStylesheetsEnd()
{
    setWindowTitle(savedTitle);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && !target->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    qDebug().noquote().nospace() << "Main window resized " << event->size().width() << "x" << event->size().height();
    emit mainWindowResized(geometry());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    emit mainWindowResized(geometry());
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
}

// ---- bars -----------------------------------------------------------------------------------

QWidget* MainWindow::addToBar(QWidget* widget, QObject* front, QObject* back, QObject* stretch, BarPosition position)
{
    QObject* container = position == Front ? front : position == Back ? back : position == Stretch ? stretch : nullptr;
    if (!container || !widget)
        return widget;
    if (auto* frame = qobject_cast<QWidget*>(container))
        frame->layout()->addWidget(widget);
    else if (auto* layout = qobject_cast<QLayout*>(container))
        layout->addWidget(widget);
    return widget;
}

QWidget* MainWindow::addToSideBar(QWidget* widget, BarPosition position)
{
    return addToBar(widget, ui->sideBarFrontPosition, ui->sideBarBackPosition, ui->sideBarStretchPosition, position);
}

QWidget* MainWindow::addToTopBar(QWidget* widget, BarPosition position)
{
    return addToBar(widget, ui->topFrontPosition, ui->topBackPosition, ui->topStretchPosition, position);
}

QWidget* MainWindow::addToBottomBar(QWidget* widget, BarPosition position)
{
    return addToBar(widget, ui->bottomFrontPosition, ui->bottomBackPosition, ui->bottomStretchPosition, position);
}

QFrame* MainWindow::addLayoutToSideBar(QLayout* layout, BarPosition position)
{
    auto* frame = new QFrame(this);
    frame->setLayout(layout);
    addToSideBar(frame, position);
    return frame;
}

QFrame* MainWindow::addLayoutToTopBar(QLayout* layout, BarPosition position)
{
    auto* frame = new QFrame(this);
    frame->setLayout(layout);
    addToTopBar(frame, position);
    return frame;
}

QFrame* MainWindow::addLayoutToBottomBar(QLayout* layout, BarPosition position)
{
    auto* frame = new QFrame(this);
    frame->setLayout(layout);
    addToBottomBar(frame, position);
    return frame;
}

// ---- notifications ----------------------------------------------------------------------------

void MainWindow::uploadStateChanged()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (!uploadQueryRunning && (!lastUploadQuery.isValid() || lastUploadQuery.msecsTo(now) >= 500)) {
        if (!uploadService)
            return;
        std::shared_ptr<sqnd::common::AsyncFunction<common::UploadButtonInfo>> query = uploadService->getDataForUploadButton();
        if (!query)
            return;
        lastUploadQuery = now;
        uploadQueryRunning = true;
        query->onFinishedAs<common::UploadButtonInfo>(
                 core::continueOn(this,
                                  [](MainWindow* self, common::UploadButtonInfo info) {
                                      self->uploadQueryRunning = false;
                                      if (self->mainMenuStructure.mainMenu)
                                          self->mainMenuStructure.mainMenu->setUploadState(info);
                                  }),
                 true)
            ->onEnded(core::continueOn(this, [](MainWindow* self, std::shared_ptr<sqnd::common::AsyncTask>,
                                                bool) { self->uploadQueryRunning = false; }),
                      true);
        query->runManaged(this, std::nullopt, sqnd::common::ManagedTaskBehaviour::CancelOnExit);
        return;
    }
    if (uploadQueryRepeatQueued)
        return;
    uploadQueryRepeatQueued = true;
    QTimer::singleShot(500, this, [this]() {
        uploadQueryRepeatQueued = false;
        uploadStateChanged();
    });
}

void MainWindow::onImmediateUploadFailed()
{
    core::MessageBoxPresenter::warning(this, tr("Upload failed"),
                                       tr("The last upload failed, some changes will not take effect."));
}

void MainWindow::requestImmediateUpload()
{
    if (!authContext->hasPrivilege(common::Privilege(key<common::IUploadPage>()), 2) || !uploadService)
        return;
    std::shared_ptr<sqnd::common::AsyncTask> request =
        uploadService->initUpload(QList<int>(), authContext->getCallerContext(), nullptr);
    if (!request)
        return;
    request
        ->onFinished(core::continueOn(this,
                                      [](MainWindow* self, std::shared_ptr<sqnd::common::AsyncTask>) {
                                          core::MessageBoxPresenter::information(
                                              self, tr("Upload requested"),
                                              tr("The pending changes will be uploaded to controllers soon."));
                                      }),
                     true)
        ->onFailed(core::continueOn(this, &MainWindow::showUploadRequestFailure), true);
    request->runManaged(this, std::nullopt, sqnd::common::ManagedTaskBehaviour::CancelOnExit);
}

void MainWindow::showUploadRequestFailure(std::shared_ptr<sqnd::common::AsyncTask> task)
{
    const std::optional<common::APIException::CodeAndMessage> error =
        common::APIException::extractFromExceptionPtr(task ? task->getStoredException() : nullptr);
    if (!error) {
        qWarning().noquote() << "Unknown error occurred while completing an upload request.";
    } else {
        qWarning().noquote() << QStringLiteral("Upload request failed:") + error->second;
        // An upload already under way: nothing for the operator to do.
        if (error->first == common::APIException::ResourceNotAvailable.first)
            return;
    }
    core::MessageBoxPresenter::warning(this, tr("Unable to request an upload"),
                                       tr("Unable to request an upload right now. Please try again later."));
}

void MainWindow::initAlerts()
{
    if (!areAlertsEnabled() || !alertsManager)
        return;
    alertsManager->start();
    if (taskRegistry) {
        taskRegistry->start();
        if (mainMenuStructure.mainMenu)
            connect(taskRegistry->meta(), &core::details::ITaskRegistryMeta::automatedReportStateChanged,
                    mainMenuStructure.mainMenu, &MainMenu::setIsAutomatedReportGenerating);
    }
    emit alertsModelChanged(alertsManager);
    alertWidget = new AlertWidget(this);
    alertWidget->onMainWindowResized(geometry());
    connect(this, &MainWindow::mainWindowResized, alertWidget, &AlertWidget::onMainWindowResized);
    connect(alertsManager->meta(), &core::details::IAlertsManagerMeta::alertAdded, this, &MainWindow::onAlertsChanged);
    connect(alertsManager->meta(), &core::details::IAlertsManagerMeta::alertDismissed, this,
            &MainWindow::onAlertsChanged);
}

void MainWindow::onAlertsChanged(std::shared_ptr<orvane::common::EventProjection> alert)
{
    emit meta()->alertsChanged(alert ? alert->id : 0);
    stopHeaderColorCycle();
    const int active = alertsManager ? alertsManager->getActiveAlertCount() : 0;
    if (alertWidget)
        alertWidget->setActiveAlertCount(active);
    const QColor target = active > 0 ? alertHeaderColor : normalHeaderColor;
    if (headerColor == target)
        return;
    auto* animation = new QPropertyAnimation(this, "headerColor");
    animation->setDuration(500);
    animation->setStartValue(headerColor);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainWindow::showSocketError(const QList<quint16>& ports)
{
    if (ports.isEmpty())
        return;
    qWarning().noquote() << "Server socket error.";
    if (authContext->hasPrivilege(common::Privilege(key<common::ISettingsPage>()), 1)) {
        const QString second = ports.size() > 1 ? tr(", UDP: ") + QString::number(ports.at(1)) : QString();
        core::MessageBoxPresenter::warning(
            this, tr("Socket error"),
            tr("Unable to initialize the device communication sockets. There may be communication errors with "
                     "the devices. Please check which application uses the required ports.\n(UDP: %1%2)")
                .arg(QString::number(ports.at(0)), second));
    } else {
        core::MessageBoxPresenter::warning(
            this, tr("Communication error"),
            tr("Due to a misconfiguration, there may be communication errors with controllers. Please contact "
                     "your administrator for help."));
    }
}

} // namespace orvane::client

#include "moc_MainWindow.cpp"
