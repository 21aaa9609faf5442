#include "app/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace orvane::client {

const QString SingleInstanceGuard::SegmentKey = QStringLiteral("orvane-single-instance-check");

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent)
    , memory(key)
    , heartbeatTimer(new QTimer(this))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    heartbeatTimer->stop();
}

bool SingleInstanceGuard::isHeartbeatAlive(qint64 now, qint64 lastHeartbeat)
{
    const qint64 age = now - lastHeartbeat;
    return age <= AliveMs;
}

SingleInstanceGuard::Record SingleInstanceGuard::readRecord() const
{
    Record record;
    std::memcpy(&record, memory.constData(), sizeof(Record));
    return record;
}

void SingleInstanceGuard::writeRecord(const Record& record)
{
    std::memcpy(memory.data(), &record, sizeof(Record));
}

QSharedMemory::SharedMemoryError SingleInstanceGuard::createSingleInstanceSegment(bool reattach)
{
    if (reattach) {
        // Detaching the last attachment removes a segment that a dead owner left behind.
        if (!memory.isAttached())
            memory.attach(QSharedMemory::ReadOnly);
        memory.lock();
        memory.unlock();
        memory.detach();
    }
    qDebug() << "Trying to allocate shared memory of size" << SegmentSize;
    if (memory.create(SegmentSize, QSharedMemory::ReadWrite)) {
        if (!memory.isAttached())
            memory.attach(QSharedMemory::ReadWrite);
        if (memory.lock()) {
            Record record;
            record.ownerPid = static_cast<quint32>(QCoreApplication::applicationPid());
            record.lastHeartbeat = QDateTime::currentMSecsSinceEpoch();
            writeRecord(record);
            memory.unlock();
        }
    }
    qDebug() << "Shared memory error:" << static_cast<int>(memory.error());
    return memory.error();
}

void SingleInstanceGuard::checkSingleInstance()
{
    if (createSingleInstanceSegment(false) == QSharedMemory::AlreadyExists
        && createSingleInstanceSegment(true) == QSharedMemory::AlreadyExists) {
        if (!memory.isAttached())
            memory.attach(QSharedMemory::ReadWrite);
        const bool locked = memory.lock();
        Record record;
        if (locked)
            record = readRecord();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const bool ownerRuns = record.ownerPid == 0 || isRunningClient(record.ownerPid);
        if (locked && ownerRuns && isHeartbeatAlive(now, record.lastHeartbeat)) {
            qInfo() << "Single instance shared memory already exists, other process is alive. Sending focus signal, then "
                       "exiting.\n";
            startRefused = true;
            record.focusRequested = true;
            writeRecord(record);
            memory.unlock();
            return;
        }
        qInfo() << "Single instance shared memory already exists, but process seems to be dead. Trying to clean it up.\n";
        stopDeadOwner(record.ownerPid);
        if (locked) {
            writeRecord(record);
            memory.unlock();
        }
        QThread::sleep(1);
        if (createSingleInstanceSegment(true) == QSharedMemory::AlreadyExists) {
            qWarning() << "Single instance shared memory already exists, the other process seems to be dead but unable to "
                          "clean it up. Exiting.\n";
            startRefused = true;
            return;
        }
    }
    heartbeatTimer->stop();
    heartbeatTimer->disconnect(this);
    connect(heartbeatTimer, &QTimer::timeout, heartbeatTimer, [this] { singleInstanceHeartbeat(); }, Qt::DirectConnection);
    heartbeatTimer->start(HeartbeatMs);
}

void SingleInstanceGuard::stopDeadOwner(quint32 ownerPid)
{
    try {
        // Only the owner recorded in the segment is ever stopped, and only when it is this program.
        QList<qint64> targets;
        const qint64 ownPid = QCoreApplication::applicationPid();
        if (ownerPid != 0 && ownerPid != ownPid && isRunningClient(ownerPid))
            targets << ownerPid;
        qInfo() << "Force stopping dead processes:" << targets;
        bool stopped = !targets.isEmpty();
        for (qint64 pid : targets) {
            if (::kill(static_cast<pid_t>(pid), SIGKILL) != 0 || !waitForProcessEnd(pid, ProcessWaitMs))
                stopped = false;
        }
        if (stopped)
            qInfo() << "Force stop was successful.";
        else
            qWarning() << "Unable to stop dead processes.";
    } catch (...) {
        qCritical() << "Exception occurred while cleaning up dead processes.";
    }
}

bool SingleInstanceGuard::isRunningClient(qint64 pid)
{
    if (pid <= 0)
        return false;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    QFile stat(proc + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the parenthesised command name; a zombie has ended already.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size() || line.at(close + 2) == 'Z' || line.at(close + 2) == 'X')
        return false;
    const QString exe = QFileInfo(proc + QStringLiteral("/exe")).symLinkTarget();
    const QString ownExe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return !exe.isEmpty() && exe == ownExe;
}

bool SingleInstanceGuard::waitForProcessEnd(qint64 pid, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (!isRunningClient(pid))
            return true;
        QThread::msleep(20);
    }
    return !isRunningClient(pid);
}

void SingleInstanceGuard::singleInstanceHeartbeat()
{
    if (!memory.isAttached())
        memory.attach(QSharedMemory::ReadWrite);
    if (!memory.lock())
        return;
    Record record = readRecord();
    const bool focusRequested = record.focusRequested;
    record.focusRequested = false;
    if (focusRequested) {
        qInfo() << "Single instance focus request received.";
        QWidget* window = focusTarget ? focusTarget() : nullptr;
        if (window) {
            bringToFront(window);
        } else {
            qWarning() << "Single instance focus request received but there aren't any windows. Exiting...";
            QCoreApplication::quit();
            writeRecord(record);
            memory.unlock();
            return;
        }
    }
    record.ownerPid = static_cast<quint32>(QCoreApplication::applicationPid());
    record.lastHeartbeat = QDateTime::currentMSecsSinceEpoch();
    writeRecord(record);
    memory.unlock();
}

void SingleInstanceGuard::bringToFront(QWidget* window)
{
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

} // namespace orvane::client

#include "moc_SingleInstanceGuard.cpp"
