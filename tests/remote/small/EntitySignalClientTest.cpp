#include "tests/remote/small/SmallClientFixture.h"

#include "libs/entity/Administrator.h"
#include "libs/entity/AutomatedReportRuleAdminsRelation.h"
#include "remote/small/RemoteEntitySignalService.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

using namespace orvane;
using common::EntityChange;
using common::RelationChange;

namespace entity_signal_test {

using Service = common::IEntitySignalService;

constexpr db::EntityType adminType = db::Administrator::TypeId;
constexpr db::RelationType ruleAdminsType = db::AutomatedReportRuleAdminsRelation::TypeId;

class EntitySignalFixture : public small_client_test::SmallClientFixture<remote::RemoteEntitySignalService>
{
protected:
    template<class P>
    std::shared_ptr<common::Callback<P>> makeCallback(std::function<void(P)> function)
    {
        return common::CallbackHolder::createCallback<P>(&holder, std::move(function), &holder.context);
    }

    remote_test::TestHolder holder;
};

// One listen method: how it is called with a fresh callback (whose token the body carries),
// and the members that follow "callback" in its body.
struct ListenCase
{
    const char* method;
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(EntitySignalFixture&, Service&, QUuid&)> call;
    QByteArray selection;
};

QByteArray typeAndPredicate(const QString& typeName)
{
    return "\"type\":\"" + typeName.toUtf8() + "\",\"predicate\":{\"kind\":\"Constant\",\"value\":true}";
}

template<class P, class Method, class... Selection>
std::function<std::shared_ptr<sqnd::common::AsyncTask>(EntitySignalFixture&, Service&, QUuid&)>
listen(Method method, Selection... selection)
{
    return [method, selection...](EntitySignalFixture&, Service& service, QUuid& token) {
        token = QUuid::createUuid();
        auto callback = std::make_shared<common::Callback<P>>([](P) {}, token, nullptr);
        return (service.*method)(callback, selection...);
    };
}

} // namespace entity_signal_test

using entity_signal_test::EntitySignalFixture;

TEST_F(EntitySignalFixture, EachListenMethodSendsItsMembersInOrder)
{
    using namespace entity_signal_test;
    using Ids = QList<int>;
    using RelIds = QList<QPair<int, int>>;
    using RelChanges = QList<QPair<QPair<int, int>, QPair<int, int>>>;
    const QString admin = db::toString(adminType);
    const QString ruleAdmins = db::toString(ruleAdminsType);
    ASSERT_FALSE(admin.isEmpty());
    ASSERT_FALSE(ruleAdmins.isEmpty());
    const common::Predicate always;

    const ListenCase cases[] = {
        {"listenEntitiesPersisted", listen<Ids>(&Service::listenEntitiesPersisted, adminType, always), typeAndPredicate(admin)},
        {"listenEntitiesUpdated", listen<Ids>(&Service::listenEntitiesUpdated, adminType, always), typeAndPredicate(admin)},
        {"listenEntitiesRemoving", listen<Ids>(&Service::listenEntitiesRemoving, adminType, always), typeAndPredicate(admin)},
        {"listenEntitiesRemoved", listen<Ids>(&Service::listenEntitiesRemoved, adminType, always), typeAndPredicate(admin)},
        {"listenEntitiesHistoricChanged", listen<Ids>(&Service::listenEntitiesHistoricChanged, adminType, always),
         typeAndPredicate(admin)},
        {"listenRelationLinked", listen<RelIds>(&Service::listenRelationLinked, ruleAdminsType, always),
         typeAndPredicate(ruleAdmins)},
        {"listenRelationUnlinked", listen<RelIds>(&Service::listenRelationUnlinked, ruleAdminsType, always),
         typeAndPredicate(ruleAdmins)},
        {"listenRelationHistoricChanged", listen<RelIds>(&Service::listenRelationHistoricChanged, ruleAdminsType, always),
         typeAndPredicate(ruleAdmins)},
        {"listenRelationChanged", listen<RelChanges>(&Service::listenRelationChanged, ruleAdminsType, always),
         typeAndPredicate(ruleAdmins)},
        {"listenEntities", listen<Ids>(&Service::listenEntities, adminType, always, EntityChange::Updated),
         typeAndPredicate(admin) + ",\"changes\":\"Updated\""},
        {"listenRelation", listen<RelIds>(&Service::listenRelation, ruleAdminsType, always, RelationChange::Linked),
         typeAndPredicate(ruleAdmins) + ",\"changes\":\"Linked\""},
        {"listenMultipleEntities",
         listen<QMap<db::EntityType, Ids>>(&Service::listenMultipleEntities, QList<db::EntityType>{adminType},
                                           EntityChange::Removed),
         "\"types\":[\"" + admin.toUtf8() + "\"],\"changes\":\"Removed\""},
        {"listenMultipleRelations",
         listen<QMap<db::RelationType, RelIds>>(&Service::listenMultipleRelations, QList<db::RelationType>{},
                                                RelationChange::Unlinked),
         "\"types\":[],\"changes\":\"Unlinked\""},
        {"listenEntitiesWithEntities",
         listen<QPair<EntityChange, QList<std::shared_ptr<db::Entity>>>>(&Service::listenEntitiesWithEntities,
                                                                         adminType, always, EntityChange::Persisted),
         typeAndPredicate(admin) + ",\"changes\":\"Persisted\""},
        {"listenRelationWithRelations",
         listen<QPair<RelationChange, QList<common::RelationWithKeys>>>(&Service::listenRelationWithRelations,
                                                                       ruleAdminsType, always,
                                                                       RelationChange::HistoricChanged),
         typeAndPredicate(ruleAdmins) + ",\"changes\":\"HistoricChanged\""},
    };

    for (const ListenCase& row : cases) {
        SCOPED_TRACE(row.method);
        const QString key = QStringLiteral("EntitySignalService/") + QLatin1String(row.method);
        answerOk(key);
        QUuid token;
        const auto task = row.call(*this, *client, token);
        // Nothing goes out before the task runs.
        EXPECT_EQ(server.callCount(key), 0);
        run(task);
        EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Finished);
        EXPECT_EQ(sentBody(key),
                  "{\"callback\":" + small_client_test::callbackForm(token) + "," + row.selection + "}");
    }
}

TEST_F(EntitySignalFixture, PredicatesOfEachKindTravelWithTheirParts)
{
    answerOk(QStringLiteral("EntitySignalService/listenEntitiesUpdated"));
    using common::Predicate;
    const Predicate predicate(Predicate::Or, {Predicate(Predicate::Equal, common::Field(QStringLiteral("Name")), 5),
                                              Predicate(false)});
    run(client->listenEntitiesUpdated(nullptr, entity_signal_test::adminType, predicate));
    EXPECT_EQ(sentBody(QStringLiteral("EntitySignalService/listenEntitiesUpdated")),
              "{\"callback\":{\"polymorphic_id\":0},\"type\":\"Administrator\",\"predicate\":{\"kind\":\"Composite\","
              "\"compositor\":2,\"predicates\":[{\"kind\":\"Comparison\",\"operator\":5,\"field\":\"Name\",\"scope\":0,"
              "\"value\":{\"type\":\"int\",\"value\":5}},{\"kind\":\"Constant\",\"value\":false}]}}");
}

TEST_F(EntitySignalFixture, PushedPayloadsReachTheirFunctionOnTheContextThread)
{
    answerOk(QStringLiteral("EntitySignalService/listenEntities"));
    answerOk(QStringLiteral("EntitySignalService/listenMultipleEntities"));
    answerOk(QStringLiteral("EntitySignalService/listenRelationLinked"));
    openPushChannel();

    QList<int> ids;
    bool idsOnGui = false;
    auto idsCallback = makeCallback<QList<int>>([&](QList<int> value) {
        ids = value;
        idsOnGui = small_client_test::onGuiThread();
    });
    QMap<db::EntityType, QList<int>> byType;
    auto byTypeCallback = makeCallback<QMap<db::EntityType, QList<int>>>([&](auto value) { byType = value; });
    QList<QPair<int, int>> linked;
    auto linkedCallback = makeCallback<QList<QPair<int, int>>>([&](auto value) { linked = value; });

    run(client->listenEntities(idsCallback, entity_signal_test::adminType, {}, EntityChange::Any));
    run(client->listenMultipleEntities(byTypeCallback, {entity_signal_test::adminType}, EntityChange::Any));
    run(client->listenRelationLinked(linkedCallback, entity_signal_test::ruleAdminsType, {}));

    server.pushCallback(idsCallback->getToken().toString(), QJsonArray{3, 4}, QStringLiteral("QList<int>"));
    server.pushCallback(byTypeCallback->getToken().toString(), QJsonObject{{QStringLiteral("Administrator"), QJsonArray{7}}},
                        QStringLiteral("QMap<db::EntityType,QList<int>>"));
    server.pushCallback(linkedCallback->getToken().toString(),
                        QJsonArray{QJsonObject{{QStringLiteral("first"), 1}, {QStringLiteral("second"), 2}}},
                        QStringLiteral("QList<QPair<int,int>>"));

    ASSERT_TRUE(remote_test::waitUntil([&] { return !ids.isEmpty() && !byType.isEmpty() && !linked.isEmpty(); }));
    EXPECT_EQ(ids, (QList<int>{3, 4}));
    EXPECT_TRUE(idsOnGui);
    EXPECT_EQ(byType.value(entity_signal_test::adminType), QList<int>{7});
    EXPECT_EQ(linked, (QList<QPair<int, int>>{{1, 2}}));
}

TEST_F(EntitySignalFixture, PayloadsThatFitNoRegisteredCallbackAreDropped)
{
    answerOk(QStringLiteral("EntitySignalService/listenEntitiesUpdated"));
    openPushChannel();
    int calls = 0;
    auto callback = makeCallback<QList<int>>([&](QList<int>) { ++calls; });
    run(client->listenEntitiesUpdated(callback, entity_signal_test::adminType, {}));
    const QString token = callback->getToken().toString();

    orvane::test::LogCapture log;
    // A type the service does not know, a known type of another payload, a broken payload.
    server.pushCallback(token, QJsonArray{1}, QStringLiteral("QList<QString>"));
    server.pushCallback(token, QJsonArray{QJsonObject{{QStringLiteral("first"), 1}, {QStringLiteral("second"), 2}}},
                        QStringLiteral("QList<QPair<int,int>>"));
    server.pushCallback(token, QJsonObject{{QStringLiteral("x"), 1}}, QStringLiteral("QList<int>"));
    // Then one that fits, so the three before it have surely been handled.
    server.pushCallback(token, QJsonArray{9}, QStringLiteral("QList<int>"));

    ASSERT_TRUE(remote_test::waitUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("No callback with type \"QList<QString>\" is defined in "
                                                          "\"EntitySignalService\"")));
    EXPECT_EQ(log.count(QStringLiteral("No callback with type")), 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Deserialization error in \"EntitySignalService\" while "
                                                           "handling callbacks.")));
}

TEST_F(EntitySignalFixture, ListeningTwiceWithOneCallbackEndsWithOneRemoval)
{
    answerOk(QStringLiteral("EntitySignalService/listenEntitiesPersisted"));
    answerOk(QStringLiteral("EntitySignalService/listenEntitiesRemoved"));
    answerOk(QStringLiteral("EntitySignalService/_removeCallback"));
    auto callback = makeCallback<QList<int>>([](QList<int>) {});
    run(client->listenEntitiesPersisted(callback, entity_signal_test::adminType, {}));
    run(client->listenEntitiesRemoved(callback, entity_signal_test::adminType, {}));

    callback->doCleanup();

    const QString removal = QStringLiteral("EntitySignalService/_removeCallback");
    ASSERT_TRUE(server.waitForRequestCount(removal, 1));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(removal) > 1; }));
    ASSERT_EQ(server.callCount(removal), 1);
    EXPECT_EQ(sentBody(removal), "{\"callback\":\"" + callback->getToken().toString().toUtf8() + "\"}");
}

TEST_F(EntitySignalFixture, ServerRemovalForgetsTheCallbackWithoutTellingTheServer)
{
    answerOk(QStringLiteral("EntitySignalService/listenEntitiesUpdated"));
    openPushChannel();
    int calls = 0;
    auto callback = makeCallback<QList<int>>([&](QList<int>) { ++calls; });
    run(client->listenEntitiesUpdated(callback, entity_signal_test::adminType, {}));

    server.pushCallbackRemoved(callback->getToken().toString());
    ASSERT_TRUE(remote_test::waitUntil([&] { return callback->isRemoved(); }));
    server.pushCallback(callback->getToken().toString(), QJsonArray{1}, QStringLiteral("QList<int>"));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return calls > 0; }));

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.callCount(QStringLiteral("EntitySignalService/_removeCallback")), 0);
}

TEST_F(EntitySignalFixture, FailedListenKeepsItsCallbackRegistered)
{
    server.addAnswer(QStringLiteral("EntitySignalService/listenEntitiesUpdated"),
                     orvane::test::FakeServerScenario::Answer::failure(5, QStringLiteral("denied")));
    answerOk(QStringLiteral("EntitySignalService/_removeCallback"));
    auto callback = makeCallback<QList<int>>([](QList<int>) {});
    const auto failed = run(client->listenEntitiesUpdated(callback, entity_signal_test::adminType, {}));
    EXPECT_EQ(failed->getState(), sqnd::common::AsyncTask::Failed);

    // Still registered: its cleanup tells the server.
    callback->doCleanup();
    EXPECT_TRUE(server.waitForRequestCount(QStringLiteral("EntitySignalService/_removeCallback"), 1));
}

TEST_F(EntitySignalFixture, ATimedOutListenIsDispatchedUnderItsNameAndEndsItsRequest)
{
    server.addAnswer(QStringLiteral("EntitySignalService/listenEntities"),
                     orvane::test::FakeServerScenario::Answer::ok().withDelay(3000));
    orvane::test::LogCapture log;
    auto task = client->listenEntities(nullptr, entity_signal_test::adminType, {}, EntityChange::Any);
    task->setTimeout(200);
    run(task);

    EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::TimedOut);
    ASSERT_TRUE(remote_test::waitUntil([&] { return log.contains(QStringLiteral("Request has been canceled.")); }));
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Dispatching timeout of EntitySignalService::listenEntities - "
                                                       "Request ID:")));
    EXPECT_FALSE(log.contains(QStringLiteral("Dispatching termination of")));
}

TEST_F(EntitySignalFixture, TheClientAnswersForItsInterfaceByName)
{
    EXPECT_EQ(client->qt_metacast("common::IEntitySignalService"),
              static_cast<void*>(static_cast<common::IEntitySignalService*>(client.get())));
    EXPECT_EQ(client->interfaceType(), std::type_index(typeid(common::IEntitySignalService)));
}
