#include "tests/remote/small/SmallClientFixture.h"

#include "libs/common/APIException.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/User.h"
#include "remote/small/RemoteResourceLockService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

using namespace orvane;
using common::LockableResource;
using common::ResourceLockType;

namespace resource_lock_test {

using ResourceLockFixture = small_client_test::SmallClientFixture<remote::RemoteResourceLockService>;
using Service = common::IResourceLockService;

constexpr db::EntityType adminType = db::Administrator::TypeId;
constexpr db::EntityType userType = db::User::TypeId;

struct BodyCase
{
    const char* method;
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(Service&, const Service::LockCallback&)> call;
    QByteArray body; // "%CB%" stands for the callback's pointer form
};

} // namespace resource_lock_test

using resource_lock_test::ResourceLockFixture;

TEST_F(ResourceLockFixture, ResourcesTravelInTheOrderOfTheirTextKeys)
{
    using namespace resource_lock_test;
    EXPECT_EQ(LockableResource::entitySet(adminType).toString(), QStringLiteral("EntitySet;Administrator;-1"));
    EXPECT_EQ(LockableResource(static_cast<LockableResource::TargetType>(7), adminType, 1).toString(),
              QStringLiteral("Unknown;Administrator;1"));

    answerOk(QStringLiteral("ResourceLockService/acquireLocks"), true);
    common::CallerContext context;
    context.companyId_ = 42;
    const Service::Resources resources{{LockableResource::entity(adminType, 9), ResourceLockType::Write},
                                       {LockableResource::entitySet(adminType), ResourceLockType::Read},
                                       {LockableResource::entity(adminType, 10), static_cast<ResourceLockType>(0)}};
    const auto acquired = run(client->acquireLocks(resources, context));

    ASSERT_EQ(acquired->getState(), sqnd::common::AsyncTask::Finished);
    EXPECT_TRUE(acquired->getResult());
    EXPECT_EQ(sentBody(QStringLiteral("ResourceLockService/acquireLocks")),
              "{\"resources\":[{\"key\":{\"targetType\":\"Entity\",\"targetSet\":\"Administrator\",\"targetId\":10},"
              "\"value\":\"\"},{\"key\":{\"targetType\":\"Entity\",\"targetSet\":\"Administrator\",\"targetId\":9},"
              "\"value\":\"Write\"},{\"key\":{\"targetType\":\"EntitySet\",\"targetSet\":\"Administrator\","
              "\"targetId\":-1},\"value\":\"Read\"}],\"context\":\"\"}");
}

TEST_F(ResourceLockFixture, ListenBodiesLeaveOutWhatTheServerTakesForGranted)
{
    using namespace resource_lock_test;
    const QList<db::EntityType> both{userType, adminType};
    const BodyCase cases[] = {
        {"listenLocksChanged",
         [](Service& s, const Service::LockCallback& cb) { return s.listenLocksChanged("t1", cb, {}, {}, true); },
         "{\"token\":\"t1\",\"callback\":%CB%,\"context\":\"\"}"},
        {"listenLocksChanged",
         [both](Service& s, const Service::LockCallback& cb) { return s.listenLocksChanged("t2", cb, {}, both, false); },
         "{\"token\":\"t2\",\"callback\":%CB%,\"context\":\"\",\"filter\":[\"User\",\"Administrator\"],"
         "\"ignoreOwnedLocks\":false}"},
        {"listenLocksAquired",
         [](Service& s, const Service::LockCallback& cb) { return s.listenLocksAquired("t3", cb, {}, true); },
         "{\"token\":\"t3\",\"callback\":%CB%}"},
        {"listenLocksAquired",
         [](Service& s, const Service::LockCallback& cb) { return s.listenLocksAquired("t4", cb, {userType}, false); },
         "{\"token\":\"t4\",\"callback\":%CB%,\"filter\":[\"User\"],\"ignoreOthersLocks\":false}"},
        {"stopListenLocksChanged", [](Service& s, const Service::LockCallback& cb) { return s.stopListenLocksChanged(cb); },
         "{\"callback\":%CB%}"},
        {"stopListenLocksAquired", [](Service& s, const Service::LockCallback&) { return s.stopListenLocksAquired(nullptr); },
         "{\"callback\":{\"polymorphic_id\":0}}"},
        {"getLocks", [](Service& s, const Service::LockCallback&) { return s.getLocks(userType, {}); },
         "{\"entityType\":\"User\",\"context\":\"\"}"},
        {"releaseLocks", [](Service& s, const Service::LockCallback&) { return s.releaseLocks({}, {}); },
         "{\"resources\":[],\"context\":\"\"}"},
    };
    for (const BodyCase& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        const QString key = QStringLiteral("ResourceLockService/") + QLatin1String(row.method);
        answerOk(key);
        server.clearRequests();
        auto callback = std::make_shared<common::Callback<void>>([] {}, QUuid::createUuid(), nullptr);
        run(row.call(*client, callback));
        QByteArray expected = row.body;
        expected.replace("%CB%", small_client_test::callbackForm(callback->getToken()));
        EXPECT_EQ(sentBody(key), expected);
    }
}

TEST_F(ResourceLockFixture, RepliesBecomeTheTypedResults)
{
    QJsonArray pairs{QJsonObject{{QStringLiteral("first"), QStringLiteral("Ann")}, {QStringLiteral("second"), QStringLiteral("pc1")}},
                     QJsonObject{{QStringLiteral("first"), QStringLiteral("Ann")}, {QStringLiteral("second"), QStringLiteral("pc1")}}};
    answerOk(QStringLiteral("ResourceLockService/getConcurrentLockOwnerNames"), pairs);
    answerOk(QStringLiteral("ResourceLockService/getLocks"), QJsonObject{{QStringLiteral("12"), QStringLiteral("Ann")}});

    const auto owners = run(client->getConcurrentLockOwnerNames({}, {}));
    const auto locks = run(client->getLocks(resource_lock_test::userType, {}));

    EXPECT_EQ(owners->getResult(), (QSet<QPair<QString, QString>>{{QStringLiteral("Ann"), QStringLiteral("pc1")}}));
    EXPECT_EQ(locks->getResult(), (QMap<int, QString>{{12, QStringLiteral("Ann")}}));
}

TEST_F(ResourceLockFixture, UnsupportedOperationsThrowWithoutSending)
{
    EXPECT_THROW(client->acquireLocksForSession({}, QStringLiteral("s")), common::APIException);
    EXPECT_THROW(client->releaseLocksForSession({}, QStringLiteral("s")), common::APIException);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.requests().isEmpty(); }));
}

TEST_F(ResourceLockFixture, PushedLockChangesReachTheCarrierAndTheCallbacks)
{
    answerOk(QStringLiteral("ResourceLockService/listenLocksChanged"));
    openPushChannel();
    remote_test::TestHolder holder;
    int calls = 0;
    auto callback = common::CallbackHolder::createCallback<void>(&holder, [&] { ++calls; }, &holder.context);
    run(client->listenLocksChanged(QStringLiteral("t"), callback, {}, {}, true));
    QSignalSpy changed(client->meta(), &common::details::IResourceLockServiceMeta::locksChanged);

    orvane::test::LogCapture log;
    server.pushSignal(QStringLiteral("locksChanged"));
    server.pushSignal(QStringLiteral("somethingElse"), QJsonObject(), QString(), QStringLiteral("ResourceLockService"));
    server.pushCallback(callback->getToken().toString(), QJsonValue(1), QStringLiteral("int"));
    server.pushCallback(callback->getToken().toString());

    ASSERT_TRUE(remote_test::waitUntil([&] { return calls > 0 && changed.count() > 0; }));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return changed.count() > 1 || calls > 1; }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("No signal with name \"somethingElse\"")));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("No callback with type \"int\"")));
}
