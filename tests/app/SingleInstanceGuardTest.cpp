// The single-instance guard within one process: two guards on one key stand for two clients.
#include "app/SingleInstanceGuard.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

using orvane::client::SingleInstanceGuard;
using orvane::test::LogCapture;

namespace {

QString uniqueSegmentKey()
{
    return QStringLiteral("orvane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TEST(SingleInstanceGuardTest, HeartbeatAge)
{
    const qint64 now = 1'700'000'000'000;
    const std::pair<qint64, bool> table[] = {
        {0, true}, {4999, true}, {5000, false}, {60000, false},
        // A heartbeat later than now (the clock was set back) still counts as alive.
        {-1, true}, {-3600000, true}};
    for (const auto& [age, alive] : table)
        EXPECT_EQ(SingleInstanceGuard::isHeartbeatAlive(now, now - age), alive) << age;
}

TEST(SingleInstanceGuardTest, RecordLayout)
{
    SingleInstanceGuard::Record record;
    record.focusRequested = true;
    record.ownerPid = 0x01020304;
    record.lastHeartbeat = 0x1122334455667788;
    unsigned char bytes[SingleInstanceGuard::SegmentSize];
    std::memcpy(bytes, &record, sizeof bytes);
    EXPECT_EQ(bytes[0], 1);
    qint64 heartbeat = 0;
    std::memcpy(&heartbeat, bytes + 8, 8);
    EXPECT_EQ(heartbeat, record.lastHeartbeat);
}

TEST(SingleInstanceGuardTest, SecondInstanceIsRefusedAndTheOwnerComesToTheFront)
{
    const QString key = uniqueSegmentKey();
    LogCapture log;
    QWidget window;
    SingleInstanceGuard owner(key);
    owner.setFocusTarget([&window] { return &window; });
    owner.checkSingleInstance();
    EXPECT_FALSE(owner.isStartRefused());

    SingleInstanceGuard newcomer(key);
    newcomer.checkSingleInstance();
    EXPECT_TRUE(newcomer.isStartRefused());
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("other process is alive. Sending focus signal, then exiting.")));

    EXPECT_TRUE(log.waitFor(QStringLiteral("Single instance focus request received."), 3000));
    EXPECT_TRUE(window.isVisible());
    // The request is served once.
    EXPECT_TRUE(orvane::test::staysFalse(
        [&log] { return log.count(QStringLiteral("Single instance focus request received.")) > 1; }, 1200));
    EXPECT_EQ(log.count(QStringLiteral("Single instance focus request received.")), 1);
}

TEST(SingleInstanceGuardTest, FocusRequestWithoutWindowsEndsTheOwner)
{
    const QString key = uniqueSegmentKey();
    LogCapture log;
    SingleInstanceGuard owner(key);
    owner.setFocusTarget([]() -> QWidget* { return nullptr; });
    owner.checkSingleInstance();
    SingleInstanceGuard newcomer(key);
    newcomer.checkSingleInstance();
    EXPECT_TRUE(log.waitFor(QStringLiteral("there aren't any windows. Exiting..."), 3000));
}

TEST(SingleInstanceGuardTest, StaleSegmentIsTakenOverWithoutStoppingAnyone)
{
    LogCapture log;
    // A segment whose owner stopped beating long ago and recorded no process of this program.
    // System segment keys keep only part of the key file's inode, so a segment that a killed
    // program left behind can stand on a new key: another key is taken then.
    QString key;
    QSharedMemory leftover;
    for (int attempt = 0; attempt < 50 && !leftover.isAttached(); ++attempt) {
        key = uniqueSegmentKey();
        leftover.setKey(key);
        leftover.create(SingleInstanceGuard::SegmentSize);
    }
    ASSERT_TRUE(leftover.isAttached()) << leftover.errorString().toStdString();
    SingleInstanceGuard::Record stale;
    stale.ownerPid = 0;
    stale.lastHeartbeat = QDateTime::currentMSecsSinceEpoch() - 60000;
    leftover.lock();
    std::memcpy(leftover.data(), &stale, sizeof stale);
    leftover.unlock();

    SingleInstanceGuard newcomer(key);
    newcomer.checkSingleInstance();
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("but process seems to be dead. Trying to clean it up.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Force stopping dead processes: ()")));
    // The leftover handle keeps the segment alive, so the takeover must give up.
    EXPECT_TRUE(newcomer.isStartRefused());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("unable to clean it up. Exiting.")));

    leftover.detach();
    SingleInstanceGuard later(key);
    later.checkSingleInstance();
    EXPECT_FALSE(later.isStartRefused());
}

TEST(SingleInstanceGuardTest, OnlyThisProgramCountsAsARunningClient)
{
    EXPECT_TRUE(SingleInstanceGuard::isRunningClient(QCoreApplication::applicationPid()));
    EXPECT_FALSE(SingleInstanceGuard::isRunningClient(1)); // init runs another program
    EXPECT_FALSE(SingleInstanceGuard::isRunningClient(0));
}
