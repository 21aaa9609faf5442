#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace orvane::client {

// Keeps a second client from starting: the owner of a 16-byte shared segment writes a
// heartbeat into it every second; a newcomer that finds a fresh heartbeat asks the owner to
// come to the front and does not start. A stale segment's owner (its PID is kept in the
// segment) is stopped, after checking in /proc that it is this program, and the segment taken
// over. Instances started with "--multipleinstances" never own the segment, so they are never
// stopped.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    static const QString SegmentKey;
    static constexpr int SegmentSize = 16;
    static constexpr int HeartbeatMs = 1000;
    static constexpr qint64 AliveMs = 4999;
    static constexpr int ProcessWaitMs = 30000;

    // Byte 0 the focus request, bytes 4-7 the owner's PID, bytes 8-15 the owner's heartbeat in
    // milliseconds since the Unix epoch.
    struct Record
    {
        bool focusRequested = false;
        quint8 padding[3] = {0, 0, 0};
        quint32 ownerPid = 0;
        qint64 lastHeartbeat = 0;
    };
    static_assert(sizeof(Record) == SegmentSize, "the segment holds exactly one record");

    explicit SingleInstanceGuard(const QString& key = SegmentKey, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The window a focus request brings to the front; none means the owner quits.
    void setFocusTarget(std::function<QWidget*()> target) { focusTarget = std::move(target); }

    void checkSingleInstance();
    QSharedMemory::SharedMemoryError createSingleInstanceSegment(bool reattach);
    void singleInstanceHeartbeat();

    bool isStartRefused() const { return startRefused; }

    // A heartbeat at most AliveMs old counts as alive; so does one later than now (a clock set
    // back must not make a running owner look dead).
    static bool isHeartbeatAlive(qint64 now, qint64 lastHeartbeat);
    // The process runs this program (its executable is ours) and has not ended.
    static bool isRunningClient(qint64 pid);
    static void bringToFront(QWidget* window);

private:
    Record readRecord() const;
    void writeRecord(const Record& record);
    void stopDeadOwner(quint32 ownerPid);
    static bool waitForProcessEnd(qint64 pid, int timeoutMs);

    QSharedMemory memory;
    QTimer* heartbeatTimer = nullptr;
    bool startRefused = false;
    std::function<QWidget*()> focusTarget;
};

} // namespace orvane::client
