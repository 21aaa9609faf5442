#pragma once

#include <QObject>

namespace orvane::common {

// Reports the state of the connection to the server to the application.
class ServerControlService : public QObject
{
    Q_OBJECT
public:
    explicit ServerControlService(QObject* parent = nullptr);

    // Announces that the connection has been restored.
    void emitServerConnected();

Q_SIGNALS:
    void serverConnected();
    void serverDisconnected();
    // The push channel closed or stopped hearing from the server.
    void serverLost();
    // The server no longer knows the session's token.
    void serverForgotUs();
};

} // namespace orvane::common
