#include "tests/entity/ChangeTrackingTestSupport.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/FakeDataSetStore.h"

#include "libs/serialization/JsonInput.h"
#include "remote/groupa/RemoteAccessControlAPIService.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetSerialization.h"

using namespace changetest;
using Side = orvane::common::IEntityService::Side;

namespace {

// Applies a change set the way the server does, to a manager that holds the data as loaded.
class ChangeSetApplier
{
public:
    ChangeSetApplier(EntityManager& target, const DataSet& changes)
        : m_target(target)
        , m_changes(changes)
    {
    }

    template<class T>
    void entities()
    {
        for (const auto& entity : m_changes.getEntityGroup(DataSet::deletedTag + T::typeName))
            m_target.remove(*held(T::TypeId, entity->getId()));
        for (const auto& entity : m_changes.getEntityGroup(DataSet::createdTag + T::typeName))
            m_target.add(T::TypeId, entity->clone());
        for (const auto& entity : m_changes.getEntityGroup(DataSet::updatedTag + T::typeName))
            held(T::TypeId, entity->getId())->importFieldsFrom(*entity, false);
    }

    template<class R>
    void relations()
    {
        for (const RelationWithKeys& record : m_changes.getRelationGroup(DataSet::deletedTag + R::typeName))
            m_target.removeRelation(heldRelation<R>(record));
        for (const RelationWithKeys& record : m_changes.getRelationGroup(DataSet::updatedTag + R::typeName)) {
            EXPECT_TRUE(record.oldRelation) << "an update names the relation it replaces";
            m_target.removeRelation(heldRelation<R>(*record.oldRelation));
            link<R>(record);
        }
        for (const RelationWithKeys& record : m_changes.getRelationGroup(DataSet::createdTag + R::typeName))
            link<R>(record);
    }

private:
    std::shared_ptr<db::Entity> held(db::EntityType type, int id) const
    {
        auto entity = m_target.findEntity(type, id);
        if (!entity)
            throw std::runtime_error("the change set names an entity the target lacks");
        return entity;
    }

    template<class R>
    std::shared_ptr<db::Relation> heldRelation(const RelationWithKeys& record) const
    {
        for (const auto& relation :
             m_target.findRelation(static_cast<int>(R::TypeId), held(R::FirstType::TypeId, record.firstId),
                                   held(R::SecondType::TypeId, record.secondId))) {
            if (*relation == *record.relation)
                return relation;
        }
        throw std::runtime_error("the change set names a relation the target lacks");
    }

    template<class R>
    void link(const RelationWithKeys& record)
    {
        m_target.addLink(R::TypeId, *held(R::FirstType::TypeId, record.firstId), Side::First,
                         held(R::SecondType::TypeId, record.secondId), record.relation->clone());
    }

    EntityManager& m_target;
    const DataSet& m_changes;
};

// The current entities of T as (id, fields) and the relations of R as (first id, second id,
// relation), compared by value.
template<class T>
QStringList entityState(const EntityManager& manager)
{
    QStringList state;
    for (const auto& entity : manager.getAll<T>(EntityQueryMethod::CurrentOnly)) {
        QStringList fields;
        const auto names = entity->fieldStore().fieldNames();
        for (const QString& name : names)
            fields.append(name + QLatin1Char('=') + entity->fieldStore().getField(name).toString());
        fields.sort();
        state.append(QString::number(entity->getId()) + QLatin1Char(':') + fields.join(QLatin1Char(',')));
    }
    state.sort();
    return state;
}

template<class R>
QStringList relationState(const EntityManager& manager)
{
    QStringList state;
    const auto& keys = manager.getRelationKeyMap();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        if (it.key()->getType() == R::TypeId)
            state.append(describe(RelationWithKeys(it.key(), it.value().first->getId(), it.value().second->getId())));
    }
    state.sort();
    return state;
}

// The remote layer pointed at a running fake server, set up and torn down with the test.
class RoundTripWire : public remote_test::RemoteFixture
{
public:
    void TestBody() override {}
    void up() { SetUp(); }
    void down() { TearDown(); }
    using RemoteFixture::server;
    using RemoteFixture::signalClient;
    using RemoteFixture::serverControl;
    using RemoteFixture::taskService;
};

// Each group of the change set, tag by tag, in a comparable form.
QStringList groupsOf(const DataSet& dataSet, const QStringList& tags)
{
    QStringList lines;
    for (const QString& tag : tags) {
        QStringList ids;
        for (int id : idsOf(dataSet.getEntityGroup(tag)))
            ids.append(QString::number(id));
        lines.append(tag + QLatin1Char(':') + ids.join(QLatin1Char(',')) + QLatin1Char('|')
                     + describe(dataSet.getRelationGroup(tag)).join(QLatin1Char(',')));
    }
    return lines;
}

class ChangeSetRoundTripTest : public ManagerPairTest
{
protected:
    static void SetUpTestSuite()
    {
        ManagerPairTest::SetUpTestSuite();
        orvane::serialization::registerSerializationTypes();
        orvane::remote::registerRemoteTypes();
    }

    void SetUp() override
    {
        ManagerPairTest::SetUp();
        wire.up();
    }

    void TearDown() override { wire.down(); }

    RoundTripWire wire;
};

// The edited state reached again from the loaded state, through what went over the wire: once by
// applying the body the server received to a copy of the unedited manager, once by the fake
// server's own application to the data it holds.
TEST_F(ChangeSetRoundTripTest, ASavedChangeSetAppliesExactlyByTheGroupsItSends)
{
    const QString save = QStringLiteral("AccessControlAPIService/saveDataForAccessMapPage");
    orvane::test::FakeDataSetStore store;
    store.hold(*sampleDataSet());
    store.applySavesOf(wire.server, save, QStringLiteral("modifiedData"));

    // Edits through the link accessors and the entities' own setters.
    auto lobby = get<db::MonitorProfile>(1);
    auto yard = get<db::MonitorProfile>(2);
    auto front = get<db::Door>(10);
    auto back = get<db::Door>(11);
    auto gate = get<db::Door>(12);
    lobby->removeDoor(front);
    auto relation = relationOf<db::DoorsMonitorRelation>(lobby, 11);
    auto reordered = std::static_pointer_cast<db::DoorsMonitorRelation>(relation->clone());
    reordered->setOrder(4);
    lobby->replaceDoor(back, relation, back, reordered);
    yard->addDoor(front)->setOrder(2);
    yard->setName("Courtyard");
    // Unlinked and linked again with other values: deleted and created with the same keys.
    yard->removeDoor(gate);
    yard->addDoor(gate)->setOrder(5);
    auto hall = std::static_pointer_cast<db::MonitorProfile>(edited->create(db::MonitorProfile::TypeId));
    hall->setName("Hall");
    hall->addDoor(gate);
    front->setOrReplaceMap(get<db::Map>(51));
    gate->setMap(get<db::Map>(50));
    edited->remove(*back);
    get<db::WorktimeProfile>(30)->addBalancePeriod(get<db::BalancePeriod>(41));

    auto changes = edited->getDataSetForPersist();
    edited->collectEntityChanges<db::MonitorProfile>(changes);
    edited->collectEntityChanges<db::Door>(changes);
    edited->collectEntityChanges<db::Map>(changes);
    edited->collectEntityChanges<db::WorktimeProfile>(changes);
    edited->collectEntityChanges<db::BalancePeriod>(changes);
    edited->diffRelationsWithOther<db::DoorsMonitorRelation>(changes);
    edited->diffRelationsWithOther<db::MapDoorRelation>(changes);
    edited->diffRelationsWithOther<db::WorktimeProfileBalancePeriodRelation>(changes);

    // Saved through the client, over HTTP.
    auto client = std::make_shared<orvane::remote::RemoteAccessControlAPIService>(wire.taskService, wire.serverControl,
                                                                                    wire.signalClient);
    const auto task = client->saveDataForAccessMapPage(changes, orvane::common::CallerContext(), false, nullptr);
    task->runSync(false);
    EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Finished) << "the server applied the save";
    const auto request = wire.server.waitForRequest(save);
    ASSERT_TRUE(request.has_value());
    sqnd::serialization::JsonInput input(request->body);
    input.archive().setNextName("modifiedData");
    input.archive().startNode();
    const auto received = orvane::serialization::loadDataSetPointer(input.archive());
    input.archive().finishNode();
    ASSERT_TRUE(received);
    EXPECT_EQ(groupsOf(*received, changes->getTags()), groupsOf(*changes, changes->getTags()));
    EXPECT_EQ(describe(received->getRelationGroup(DataSet::updatedTag + "DoorsMonitorRelation")),
              QStringList{"2-12#0@5<2-12#102@1"})
        << "the relation linked again travels once, as updated";

    EntityManager copy;
    copy.copyData(*unedited, false);
    ChangeSetApplier apply(copy, *received);
    apply.entities<db::MonitorProfile>();
    apply.entities<db::Door>();
    apply.entities<db::Map>();
    apply.entities<db::WorktimeProfile>();
    apply.entities<db::BalancePeriod>();
    apply.relations<db::DoorsMonitorRelation>();
    apply.relations<db::MapDoorRelation>();
    apply.relations<db::WorktimeProfileBalancePeriodRelation>();

    EntityManager onServer;
    onServer.loadData(store.held());

    for (const EntityManager* result : {&copy, &onServer}) {
        SCOPED_TRACE(result == &copy ? "applied by the test" : "applied by the server");
        EXPECT_EQ(entityState<db::MonitorProfile>(*result), entityState<db::MonitorProfile>(*edited));
        EXPECT_EQ(entityState<db::Door>(*result), entityState<db::Door>(*edited));
        EXPECT_EQ(entityState<db::Map>(*result), entityState<db::Map>(*edited));
        EXPECT_EQ(entityState<db::BalancePeriod>(*result), entityState<db::BalancePeriod>(*edited));
        EXPECT_EQ(relationState<db::DoorsMonitorRelation>(*result), relationState<db::DoorsMonitorRelation>(*edited));
        EXPECT_EQ(relationState<db::MapDoorRelation>(*result), relationState<db::MapDoorRelation>(*edited));
        EXPECT_EQ(relationState<db::WorktimeProfileBalancePeriodRelation>(*result),
                  relationState<db::WorktimeProfileBalancePeriodRelation>(*edited));
    }
    // The edits really changed something: the original differs from the edited state.
    EXPECT_NE(relationState<db::DoorsMonitorRelation>(*unedited), relationState<db::DoorsMonitorRelation>(*edited));
    EXPECT_NE(relationState<db::MapDoorRelation>(*unedited), relationState<db::MapDoorRelation>(*edited));
    EXPECT_NE(entityState<db::MonitorProfile>(*unedited), entityState<db::MonitorProfile>(*edited));
}

} // namespace
