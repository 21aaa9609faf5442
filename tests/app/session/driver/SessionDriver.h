#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::client {
class OrvaneApplication;
}

namespace orvane::test {

// Plays the operator in a running client: once each session's main window is up it reports the main menu
// areas, then performs the next scripted action ("logout", "company", "close" the window or "stay");
// "company-now" changes the company as soon as the session starts, before its window exists. With
// "fast-reconnect" anywhere in the list, reconnection gives up after seconds. Connection error
// boxes are closed as they appear. Given a typed login, it types the user name and password into
// the login dialog, presses its login button, reports what the dialog then says and picks the named
// company on the company page.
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
    void reportMainMenus();
    void performNext();
    void chooseCompanyAgain();
    void playLoginDialog();

    client::OrvaneApplication& application;
    QStringList actions;
    std::optional<TypedLogin> typedLogin;
    bool loginTyped = false;
    bool companyPicked = false;
    QString reportedError;
};

} // namespace orvane::test
