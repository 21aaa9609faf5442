#pragma once

#include "libs/core/window/IMainWindow.h"
#include "libs/core/menus/MainMenuStructure.h"
#include "libs/tasks/TaskManager.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

class QFrame;
class QLayout;
class QPropertyAnimation;

namespace orvane::common {
class IAdditionalAPIService;
class IMonitorAPIService;
class IPageBase;
class ISettingsAPIService;
class IUploadAPIService;
struct EventProjection;
}

namespace orvane::client::core {
class IAdminPreferenceCache;
class IAlertsManager;
class IAuthContext;
class IClientHookRegistry;
class IStylesheetLoader;
class ITaskRegistry;
}

namespace orvane::client {

class AlertWidget;
class DisasterNotifier;
class HistoryNavigationWidget;
class NavigationHistory;
class TaskProgressNotification;
struct MainWindowForm;

// The window in which the operator works for one session: side bar, top bar and bottom bar
// around the page area, which shows one page at a time. Every page change goes through
// changePage; the session ends only through the logout, company-change and close signals of
// the window's carrier, after which the application destroys the window. The concrete window
// decides what the bars hold.
class MainWindow : public QMainWindow,
                   public sqnd::common::TaskManager<sqnd::common::CancellableOnly>,
                   public core::IMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QColor headerColor READ getHeaderColor WRITE setHeaderColor)

public:
    enum BarPosition
    {
        Front = 0,
        Back = 1,
        Stretch = 2
    };

    MainWindow(std::shared_ptr<common::IMonitorAPIService> monitorService,
               std::shared_ptr<common::ISettingsAPIService> settingsService,
               std::shared_ptr<common::IAdditionalAPIService> additionalService,
               std::shared_ptr<common::IUploadAPIService> uploadService,
               std::shared_ptr<core::IStylesheetLoader> stylesheetLoader,
               std::shared_ptr<core::IAuthContext> authContext,
               std::shared_ptr<core::IAdminPreferenceCache> adminPreferences,
               std::shared_ptr<core::IAlertsManager> alertsManager, std::shared_ptr<core::ITaskRegistry> taskRegistry,
               std::shared_ptr<core::IClientHookRegistry> clientHookRegistry, int* currentLanguage,
               bool mustChangePassword, QWidget* parent = nullptr);
    ~MainWindow() override;

    // IMainWindow
    QWidget* widget() override;
    void cancelDeferredPageLeaving() override;
    std::shared_ptr<common::IPageBase> getCurrentPage() override;
    void changePageToShortcut(common::PageShortcut shortcut) override;
    void changeLanguage(int language) override;
    void registerSizeableTable(QObject* table) override;
    void releaseCurrentPage() override;
    void setServerDisconnected(bool disconnected = true) override;
    bool isServerDisconnected() override;
    void setVersionInTitle(QString version) override;
    void changePassword(QString oldPass, bool logoutIfRejected, bool startOnEmail) override;
    bool isInfoBarHidden(std::type_index screen, QString name, int id) override;
    void hideInfoBar(QString key, int id) override;
    void hideInfoBar(std::type_index screen, QString name, int id) override;
    void refreshHelpState() override;
    void changePage(std::type_index page, QMap<QString, QVariant> pageArgs, std::optional<db::SavedPage> savedPage,
                    bool registerHistory, std::optional<db::SavedPage::TabData> tabData) override;

    QColor getHeaderColor() const { return headerColor; }
    void setHeaderColor(QColor color);

    // For the session's tests and the screenshot tool: the window's parts once built.
    const MainWindowForm* form() const { return ui; }
    MainMenuStructure getMainMenuStructure() const { return mainMenuStructure; }
    std::shared_ptr<NavigationHistory> getNavigationHistory() const { return navigationHistory; }
    HistoryNavigationWidget* getHistoryWidget() const { return historyWidget; }
    AlertWidget* getAlertWidget() const { return alertWidget; }
    bool isLeavingDeferred() const { return leavingDeferred; }
    int headerAnimationCount() const { return headerAnimations.size(); }
    // Starts the header colour cycle (the key chord's action).
    void startHeaderColorCycle();

signals:
    void resizeTableEvent(QString tableName, QList<float> weights);
    void mainWindowResized(QRect geometry);
    void alertsModelChanged(std::shared_ptr<orvane::client::core::IAlertsManager> alertsModel);
    void globalSearch();

public slots:
    void uploadStateChanged();
    void doLogout();
    void doCompanyChange();
    void changePassword(QString oldPass, bool logoutIfRejected);
    void changePassword(QString oldPass);
    void changePassword();
    void changePageBack();
    void changePageForward();
    void refreshStylesheetsStart();
    void refreshStylesheetsEnd();
    void notifyTableResized(QString tableName, QList<float> weights);
    void onImmediateUploadFailed();
    void onAlertsChanged(std::shared_ptr<orvane::common::EventProjection> alert);
    void doDeferredPageLeaving(bool hasTask);

protected:
    virtual void initTopBar() = 0;
    virtual void initSideBar() = 0;
    virtual void initBottomBar() = 0;
    virtual void initAdditionalWidgets() = 0;
    virtual QWidget* getMainMenuAuxiliary();
    virtual QWidget* getSubMenuAuxiliary();
    virtual void initUi();
    virtual bool areAlertsEnabled();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QWidget* addToSideBar(QWidget* widget, BarPosition position);
    QFrame* addLayoutToSideBar(QLayout* layout, BarPosition position);
    QWidget* addToTopBar(QWidget* widget, BarPosition position);
    QFrame* addLayoutToTopBar(QLayout* layout, BarPosition position);
    QWidget* addToBottomBar(QWidget* widget, BarPosition position);
    QFrame* addLayoutToBottomBar(QLayout* layout, BarPosition position);

    // Runs the start-up once the event loop is reached (queued by the constructor).
    void afterLogin();
    void requestImmediateUpload();
    void initAlerts();

    std::shared_ptr<core::IAuthContext> getAuthContext() const { return authContext; }
    std::shared_ptr<core::ITaskRegistry> getTaskRegistry() const { return taskRegistry; }
    void setHistoryWidget(HistoryNavigationWidget* widget) { historyWidget = widget; }
    void setTaskProgressWidget(TaskProgressNotification* widget) { taskProgressWidget = widget; }

    MainMenuStructure mainMenuStructure;

private:
    struct PageChange
    {
        std::optional<db::SavedPage> savedPage;
        std::type_index page;
        std::optional<db::SavedPage::TabData> tabData;
        QMap<QString, QVariant> pageArgs;
        bool registerHistory;
        bool outside;
    };

    // Runs the action now, or once the current page has no pending task (true when deferred).
    bool deferLeaving(std::function<void()> action);
    void switchPage(const PageChange& change);
    bool confirmBackgroundTasks();
    void leaveSession(void (core::details::IMainWindowMeta::*signal)());
    void showEmailWarning();
    void showWelcomeMessage();
    void restoreHiddenInfoBars();
    // Runs the step now when known, else once the carrier's announcement finds it known.
    template <typename Carrier>
    void whenKnown(std::function<bool()> known, Carrier* carrier, void (Carrier::*announced)(),
                   std::function<void()> step);
    void showMigrationMessage();
    void showSocketError(const QList<quint16>& ports);
    void showUploadRequestFailure(std::shared_ptr<sqnd::common::AsyncTask> task);
    void stopHeaderColorCycle();
    QWidget* addToBar(QWidget* widget, QObject* front, QObject* back, QObject* stretch, BarPosition position);

    std::shared_ptr<NavigationHistory> navigationHistory;
    HistoryNavigationWidget* historyWidget = nullptr;
    bool serverDisconnected = false;
    bool leavingDeferred = false;
    std::function<void()> deferredAction;
    int* currentLanguage = nullptr;
    std::shared_ptr<common::IMonitorAPIService> monitorService;
    std::shared_ptr<common::ISettingsAPIService> settingsService;
    std::shared_ptr<common::IAdditionalAPIService> additionalService;
    std::shared_ptr<common::IUploadAPIService> uploadService;
    std::shared_ptr<core::IStylesheetLoader> stylesheetLoader;
    std::shared_ptr<core::IAuthContext> authContext;
    std::shared_ptr<core::IAdminPreferenceCache> adminPreferences;
    std::shared_ptr<core::IClientHookRegistry> clientHookRegistry;
    std::shared_ptr<common::IPageBase> currentPage;
    AlertWidget* alertWidget = nullptr;
    bool mustChangePassword = false;
    bool uploadQueryRunning = false;
    bool uploadQueryRepeatQueued = false;
    QDateTime lastUploadQuery;
    MainWindowForm* ui = nullptr;
    std::shared_ptr<core::IAlertsManager> alertsManager;
    std::shared_ptr<core::ITaskRegistry> taskRegistry;
    TaskProgressNotification* taskProgressWidget = nullptr;
    QString savedTitle;
    QMap<QString, QList<int>> hiddenInfoBars;
    QList<QPropertyAnimation*> headerAnimations;
    QColor headerColor;
    QColor alertHeaderColor;
    QColor normalHeaderColor;
    DisasterNotifier* disasterNotifier = nullptr;
};

} // namespace orvane::client
