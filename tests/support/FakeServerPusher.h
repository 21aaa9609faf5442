#pragma once

#include "tests/support/FakeServer.h"
#include "tests/support/FakeServerScenario.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace orvane::test {

// Sends a scenario's pushes through a FakeServer on timers of the thread it lives in: signals to
// every client, callback frames to the callbacks that the clients registered (docs/wire.md).
class FakeServerPusher : public QObject
{
public:
    FakeServerPusher(FakeServer& server, QList<FakeServerScenario::Push> pushes, QObject* parent = nullptr);

    // Starts every push's timers; each push first goes out afterMs from now.
    void start();
    // Sends one push at once; returns how many frames reached at least one client.
    int send(const FakeServerScenario::Push& push);

    // The callback tokens in the bodies of the registering requests that meet the condition, in
    // order, each once, less those that a "_removeCallback" request names.
    static QStringList callbackTokens(const QList<FakeServer::Request>& registrations,
                                      const FakeServerScenario::Condition& condition,
                                      const QList<FakeServer::Request>& removals);

private:
    FakeServer& m_server;
    QList<FakeServerScenario::Push> m_pushes;
};

} // namespace orvane::test
