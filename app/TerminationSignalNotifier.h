#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvane::client {

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread (through a self-pipe), so a
// request to end the program takes the normal shutdown path. One instance per process.
class TerminationSignalNotifier : public QObject
{
    Q_OBJECT
public:
    // Catches the two signals from now on; what arrives before a notifier exists waits in the
    // pipe and is reported once the notifier's thread runs its event loop. Called first thing at
    // start-up, so that no request meets the default action (which kills the process).
    static void catchSignals();
    // The default actions again, the pipe closed (at the end of the program).
    static void releaseSignals();

    explicit TerminationSignalNotifier(QObject* parent = nullptr);
    ~TerminationSignalNotifier() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    static void handleSignal(int signalNumber);
    void readPipe();

    QSocketNotifier* notifier = nullptr;
};

} // namespace orvane::client
