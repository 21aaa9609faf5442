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
