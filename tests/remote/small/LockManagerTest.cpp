#include "tests/remote/small/SmallClientFixture.h"

#include "libs/core/session/LockManager.h"
#include "libs/entity/User.h"
#include "remote/small/RemoteResourceLockService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using namespace orvane;
using common::LockableResource;
using common::ResourceLockType;

namespace lock_manager_test {

using LockManagerFixture = small_client_test::SmallClientFixture<remote::RemoteResourceLockService>;

constexpr db::EntityType userType = db::User::TypeId;

QJsonObject ownerPair(const QString& name, const QString& place)
{
    return QJsonObject{{QStringLiteral("first"), name}, {QStringLiteral("second"), place}};
}

} // namespace lock_manager_test

using lock_manager_test::LockManagerFixture;

TEST_F(LockManagerFixture, GrantedLocksAreReportedAndGivenBackWhenTheManagerGoes)
{
    answerOk(QStringLiteral("ResourceLockService/acquireLocks"), true);
    answerOk(QStringLiteral("ResourceLockService/releaseLocks"));
    {
        client::LockManager manager(client);
        manager.addLock(LockableResource::entity(lock_manager_test::userType, 5), ResourceLockType::Read);
        manager.addLocks({{LockableResource::entity(lock_manager_test::userType, 5), ResourceLockType::Write},
                          {LockableResource::entitySet(lock_manager_test::userType), ResourceLockType::Read}});
        EXPECT_TRUE(manager.hasLock(LockableResource::entity(lock_manager_test::userType, 5)));
        QSignalSpy granted(&manager, &client::LockManager::lockAquired);

        manager.aquire();
        ASSERT_TRUE(granted.wait(5000));
        EXPECT_TRUE(manager.isLocked());
        EXPECT_EQ(sentBody(QStringLiteral("ResourceLockService/acquireLocks")),
                  "{\"resources\":[{\"key\":{\"targetType\":\"Entity\",\"targetSet\":\"User\",\"targetId\":5},"
                  "\"value\":\"Write\"},{\"key\":{\"targetType\":\"EntitySet\",\"targetSet\":\"User\",\"targetId\":-1},"
                  "\"value\":\"Read\"}],\"context\":\"\"}");
    }
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("ResourceLockService/releaseLocks"), 1));
    EXPECT_EQ(sentBody(QStringLiteral("ResourceLockService/releaseLocks")),
              sentBody(QStringLiteral("ResourceLockService/acquireLocks")));
}

TEST_F(LockManagerFixture, ARefusalNamesTheOperatorsHoldingTheResources)
{
    answerOk(QStringLiteral("ResourceLockService/acquireLocks"), false);
    answerOk(QStringLiteral("ResourceLockService/getConcurrentLockOwnerNames"),
             QJsonArray{lock_manager_test::ownerPair(QStringLiteral("Ann"), QStringLiteral("pc1")),
                        lock_manager_test::ownerPair(QStringLiteral("Bob"), QString())});
    client::LockManager manager(client);
    manager.addLock(LockableResource::entitySet(lock_manager_test::userType), ResourceLockType::Write);
    QSignalSpy failed(&manager, &client::LockManager::lockFailed);
    QSignalSpy admins(&manager, &client::LockManager::editingAdminsChanged);

    manager.aquire();
    ASSERT_TRUE(failed.wait(5000));
    const QStringList expected{QStringLiteral("Ann (pc1)"), QStringLiteral("Bob")};
    EXPECT_EQ(failed.first().first().toStringList(), expected);
    ASSERT_EQ(admins.count(), 1);
    EXPECT_EQ(admins.first().first().toStringList(), expected);
    EXPECT_FALSE(manager.isLocked());

    // Nothing is held, so nothing is given back.
    manager.release();
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(QStringLiteral("ResourceLockService/releaseLocks")) > 0; }));
}

TEST_F(LockManagerFixture, WithoutResourcesTheLocksAreGrantedAtOnce)
{
    client::LockManager manager(client);
    QSignalSpy granted(&manager, &client::LockManager::lockAquired);
    manager.aquire();
    EXPECT_EQ(granted.count(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
}
