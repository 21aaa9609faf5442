#pragma once

#include <QApplication>

namespace orvane::client::core {

// The application object's base: the session-wide signals other modules listen to.
class OrvaneApplicationBase : public QApplication
{
    Q_OBJECT
public:
    OrvaneApplicationBase(int& argc, char** argv);

Q_SIGNALS:
    // An administrator's session has opened.
    void loggedIn();
    // The server is given up for this session (reconnection ended without success).
    void serverLost();
    // Switches the reconnection mechanism off for the rest of the run.
    void stopReconnect();
};

} // namespace orvane::client::core
