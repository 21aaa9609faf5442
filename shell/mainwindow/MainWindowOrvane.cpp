#include "shell/mainwindow/MainWindowOrvane.h"

#include "libs/common/AppConfig.h"
#include "libs/core/window/DisasterNotificationWidget.h"
#include "libs/core/window/HistoryNavigationWidget.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/screens/IDialogBase.h"
#include "libs/core/window/LoggedInAdminWidget.h"
#include "libs/core/menus/MainMenu.h"
#include "libs/core/menus/MenuLogo.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/window/SettingsFinderWidget.h"
#include "libs/core/window/TaskProgressNotification.h"
#include "libs/core/window/TimeWidget.h"
#include "libs/core/factory/UIFactory.h"
#include "shell/mainwindow/MainWindowForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>
#include <tuple>

namespace orvane::client {

namespace mainwindoworvane {

template <typename T>
std::type_index pageKey()
{
    return std::type_index(typeid(T));
}

} // namespace mainwindoworvane

using mainwindoworvane::pageKey;

MainWindowOrvane::~MainWindowOrvane() = default;

void MainWindowOrvane::setAdminDisplayName(QString name)
{
    if (adminWidget)
        adminWidget->setAdminDisplayname(name);
}

bool MainWindowOrvane::areAlertsEnabled()
{
    return getAuthContext()->hasPrivilege(common::Privilege(pageKey<common::IMonitoringPage>()), 1);
}

void MainWindowOrvane::initUi()
{
    MainWindow::initUi();
    setWindowTitle(QStringLiteral("Orvane Enterprise v") + common::AppConfig::VersionNumber);
}

void MainWindowOrvane::initTopBar()
{
    mainMenuStructure = MainMenu::initMenuStructure(Qt::Horizontal, getAuthContext(), this);
    connect(mainMenuStructure.mainMenu, &MainMenu::requestNavigation, this,
            [this](std::type_index page) { changePage(page, {}, std::nullopt, true, std::nullopt); });
    addToTopBar(mainMenuStructure.mainMenu, Stretch);

    settingsFinder = new SettingsFinderWidget(this);
    connect(settingsFinder, &SettingsFinderWidget::logout, this, &MainWindow::doLogout);
    connect(settingsFinder, &SettingsFinderWidget::requestNavigation, this,
            [this](std::type_index page) { changePage(page, {}, std::nullopt, true, std::nullopt); });
    connect(this, &MainWindow::globalSearch, settingsFinder,
            [this]() { settingsFinder->setFocus(Qt::OtherFocusReason); });
    addToTopBar(settingsFinder, Back);
}

void MainWindowOrvane::initSideBar()
{
    auto* logo = new MenuLogo(this);
    connect(logo, &MenuLogo::clicked, this,
            [this]() { changePage(pageKey<common::IDashboardPage>(), {}, db::SavedPage(0), true, std::nullopt); });
    addToSideBar(logo, Front);

    auto* history = new HistoryNavigationWidget(getNavigationHistory(), this);
    setHistoryWidget(history);
    connect(history, &HistoryNavigationWidget::requestNavigation, this, [this, history](common::PageShortcut shortcut) {
        // A pick blocks the widget briefly, so that repeated clicks change the page once.
        history->setEnabled(false);
        QTimer::singleShot(200, this, [history]() { history->setEnabled(true); });
        changePage(shortcut.getPage(), {}, shortcut.getSavedPage(), false, std::nullopt);
    });
    addToSideBar(history, Front);

    if (mainMenuStructure.mainMenu && mainMenuStructure.subMenuPanel)
        addToSideBar(mainMenuStructure.subMenuPanel, Stretch);

    auto* disaster = new DisasterNotificationWidget(getAuthContext(), this);
    connect(disaster, &DisasterNotificationWidget::evacuationClicked, this,
            [this]() { changePage(pageKey<common::IEvacuationPage>(), {}, db::SavedPage(0), true, std::nullopt); });
    connect(disaster, &DisasterNotificationWidget::disasterClicked, this, [this]() {
        if (getAuthContext()->hasPrivilege(common::Privilege(common::Privilege::Special::CancelFireAlert), 2))
            openStopDisasterPlansDialog();
        else
            changePage(pageKey<common::IDisasterRecoveryPage>(), {}, db::SavedPage(0), true, std::nullopt);
    });
    addToSideBar(disaster, Back);

    auto* progress = new TaskProgressNotification(getTaskRegistry(), this);
    setTaskProgressWidget(progress);
    addToSideBar(progress, Back);

    // The ongoing-patrol notice joins this container with the patrol screens.
    auto* patrolLayout = new QVBoxLayout();
    patrolLayout->setContentsMargins(0, 0, 0, 0);
    addLayoutToSideBar(patrolLayout, Back);

    adminWidget = new LoggedInAdminWidget(Qt::Vertical, getAuthContext(), this);
    adminWidget->setProperty("sideBarMargin", QStringLiteral("medium"));
    connect(adminWidget, &LoggedInAdminWidget::logoutRequested, this, &MainWindow::doLogout);
    connect(adminWidget, &LoggedInAdminWidget::changeCompanyRequested, this, &MainWindow::doCompanyChange);
    connect(adminWidget, &LoggedInAdminWidget::adminPreferencesRequested, this,
            [this]() { changePassword(QString(), false, false); });
    addToSideBar(adminWidget, Back);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("bottomLineSeparator"));
    addToSideBar(separator, Back);

    auto* clock = new TimeWidget(Qt::Vertical, this);
    clock->setProperty("sideBarMargin", QStringLiteral("medium"));
    addToSideBar(clock, Back);

    form()->sideBarStretchPosition->addStretch();
}

void MainWindowOrvane::initBottomBar()
{
}

void MainWindowOrvane::initAdditionalWidgets()
{
}

void MainWindowOrvane::openStopDisasterPlansDialog()
{
    try {
        UIFactory::openDialogBase(pageKey<common::IStartDisasterPlanDialog>(), this,
                                  sqnd::any(std::tuple<bool, QMap<QString, QVariant>>(true, QMap<QString, QVariant>())),
                                  [](common::IDialogBase* built) {
                                      QDialog* dialog = built ? built->dialog() : nullptr;
                                      if (!dialog)
                                          return;
                                      dialog->setWindowTitle(QCoreApplication::translate(
                                          "orvane::client::MainWindowOrvane", "Stop disaster plans"));
                                      // The factory opens it modal, without a nested event loop.
                                      dialog->setModal(true);
                                  });
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Unable to open the stop disaster plans dialog: %1")
                                    .arg(QString::fromUtf8(error.what()));
    }
}

} // namespace orvane::client

#include "moc_MainWindowOrvane.cpp"
