#pragma once

#include <QObject>
#include <QStringList>

namespace orvane::client {
class OrvaneApplication;
}

namespace orvane::test {

// Plays the operator in a running client: once each session's main window is up it reports the main menu
// areas, then performs the next scripted action ("logout", "company" or "stay"); "company-now" changes
// the company as soon as the session starts, before its window exists. With
// "fast-reconnect" anywhere in the list, reconnection gives up after seconds. Connection error
// boxes are closed as they appear.
class SessionDriver : public QObject
{
    Q_OBJECT
public:
    SessionDriver(client::OrvaneApplication& application, QStringList actions);

private:
    void onSessionStarted();
    void reportMainMenus();
    void performNext();
    void chooseCompanyAgain();

    client::OrvaneApplication& application;
    QStringList actions;
};

} // namespace orvane::test
