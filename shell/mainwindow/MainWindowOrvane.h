#pragma once

#include "shell/mainwindow/MainWindow.h"

namespace orvane::client {

class LoggedInAdminWidget;
class SettingsFinderWidget;

// The main window the application creates: main menu and finder on top; logo, history, the
// page list of the chosen menu, notifications, the operator and a clock in the side bar.
class MainWindowOrvane : public MainWindow
{
    Q_OBJECT

public:
    using MainWindow::MainWindow;
    ~MainWindowOrvane() override;

    void setAdminDisplayName(QString name) override;

    LoggedInAdminWidget* getAdminWidget() const { return adminWidget; }
    SettingsFinderWidget* getSettingsFinder() const { return settingsFinder; }

protected:
    void initTopBar() override;
    void initSideBar() override;
    void initBottomBar() override;
    void initAdditionalWidgets() override;
    void initUi() override;
    bool areAlertsEnabled() override;

private:
    void openStopDisasterPlansDialog();

    LoggedInAdminWidget* adminWidget = nullptr;
    SettingsFinderWidget* settingsFinder = nullptr;
};

} // namespace orvane::client
