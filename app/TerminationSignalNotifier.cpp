#include "app/TerminationSignalNotifier.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace orvane::client {

namespace terminationdetail {

int terminationPipe[2] = {-1, -1};
bool notifierExists = false;

void setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace terminationdetail

void TerminationSignalNotifier::handleSignal(int signalNumber)
{
    // Only async-signal-safe work here: one byte into the pipe.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(terminationdetail::terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

void TerminationSignalNotifier::catchSignals()
{
    if (terminationdetail::terminationPipe[0] >= 0)
        return;
    if (::pipe2(terminationdetail::terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Cannot create the termination signal pipe");
    terminationdetail::setAction(&TerminationSignalNotifier::handleSignal);
}

void TerminationSignalNotifier::releaseSignals()
{
    if (terminationdetail::terminationPipe[0] < 0)
        return;
    terminationdetail::setAction(SIG_DFL);
    ::close(terminationdetail::terminationPipe[0]);
    ::close(terminationdetail::terminationPipe[1]);
    terminationdetail::terminationPipe[0] = terminationdetail::terminationPipe[1] = -1;
}

TerminationSignalNotifier::TerminationSignalNotifier(QObject* parent)
    : QObject(parent)
{
    if (terminationdetail::notifierExists)
        throw std::logic_error("TerminationSignalNotifier exists already");
    catchSignals();
    terminationdetail::notifierExists = true;
    notifier = new QSocketNotifier(terminationdetail::terminationPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignalNotifier::readPipe);
}

TerminationSignalNotifier::~TerminationSignalNotifier()
{
    delete notifier;
    terminationdetail::notifierExists = false;
    releaseSignals();
}

void TerminationSignalNotifier::readPipe()
{
    unsigned char byte = 0;
    while (::read(terminationdetail::terminationPipe[0], &byte, 1) == 1)
        emit terminationRequested(byte);
}

} // namespace orvane::client

#include "moc_TerminationSignalNotifier.cpp"
