#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::client {
class OrvaneApplication;
}

namespace orvane::test {

// Plays the operator in a running client. Once a session's main window is up it performs the scripted
// actions in order: "open:<page interface>" asks the window for the page, "shortcut:<page interface>"
// goes there as the history does, "minimize" minimizes the window; then one of "logout", "company", "close" (the
// window's close button) or "stay" ends the script. "company-now" changes the company as soon as the session starts;
// "fast-reconnect" anywhere makes reconnection give up after seconds; "no-welcome" ticks "Do not show
// this again." in the welcome message. Test pages stand in for the dashboard and the event list.
// What the operator sees is reported as it changes ("DRIVER: main menu areas: …", "DRIVER: menu
// entries: …", "DRIVER: current page: …"), and so are database errors, the login dialog coming up
// during a session and the main window coming back from minimized. Connection error boxes are
// closed as they appear.
// Given a typed login, it types the user name and password into the login dialog, presses its login
// button, reports what the dialog then says and picks the named company on the company page.
class SessionDriver : public QObject
{
    Q_OBJECT
public:
    struct TypedLogin
    {
        QString userName;
        QString password;
        QString company; // empty: the one the dialog offers first
    };

    SessionDriver(client::OrvaneApplication& application, QStringList actions, std::optional<TypedLogin> typedLogin = {});

private:
    void onSessionStarted();
    void watch();
    void reportChange(QString& last, const QString& now);
    void performNext();
    void chooseCompanyAgain();
    void playLoginDialog();

    client::OrvaneApplication& application;
    QStringList actions;
    const void* reportedWindow = nullptr;
    bool windowReady = false;
    bool windowMinimized = false;
    bool loginDialogVisibleInSession = false;
    QString lastAreas;
    QString lastEntries;
    QString lastPage;
    QString lastLoginMessage;
    std::optional<TypedLogin> typedLogin;
    bool loginTyped = false;
    bool companyPicked = false;
    QString reportedError;
};

} // namespace orvane::test
