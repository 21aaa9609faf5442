#include "entity/DoorEntryOrder.h"
#include "entity/EntityPredicate.h"
#include "entity/MapImageStep.h"
#include "libs/entity/ACU.h"
#include "libs/entity/Camera.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/WorktimeTerminal.h"
#include "tests/entity/ChangeTrackingTestSupport.h"

using namespace changetest;
using orvane::client::DoorEntryOrder;
using orvane::client::EntityPredicate;
using orvane::client::MapImageStep;
using orvane::common::Predicate;

namespace {

using MapPredicate = EntityPredicate<db::Map>;

TEST(EntityPredicateTest, ComparisonsCarryOperatorFieldAndValue)
{
    const auto named = MapPredicate::equal(db::Map::Name, QStringLiteral("Ground floor"));
    EXPECT_EQ(named.getOperator(), Predicate::Equal);
    EXPECT_EQ(named.getField(), db::Map::Name);
    EXPECT_EQ(named.getValue(), QVariant(QStringLiteral("Ground floor")));
    const auto terminal = EntityPredicate<db::WorktimeTerminal>::equal(db::Entity::Id, 7);
    EXPECT_EQ(terminal.getValue(), QVariant(7));
    const auto other = MapPredicate::notEqual(db::Map::Id, 50);
    EXPECT_EQ(other.getOperator(), Predicate::NotEqual);
    EXPECT_EQ(other.getValue(), QVariant(50));
}

TEST(EntityPredicateTest, ConjunctionShortcutsConstantsAndKeepsTheOrder)
{
    const MapPredicate::Result yes(true);
    const MapPredicate::Result no(false);
    const auto a = MapPredicate::equal(db::Map::Name, QStringLiteral("A"));
    const auto b = MapPredicate::notEqual(db::Map::Id, 1);

    EXPECT_EQ(MapPredicate::conjunction(yes, b), b);
    EXPECT_EQ(MapPredicate::conjunction(a, yes), a);
    EXPECT_TRUE(MapPredicate::conjunction(yes, no).isAlwaysFalse()) << "a copy of b";
    EXPECT_TRUE(MapPredicate::conjunction(no, yes).isAlwaysFalse()) << "a copy of a";
    EXPECT_TRUE(MapPredicate::conjunction(a, no).isAlwaysFalse());
    EXPECT_TRUE(MapPredicate::conjunction(no, b).isAlwaysFalse());

    const auto both = MapPredicate::conjunction(a, b);
    EXPECT_EQ(both.getCompositor(), Predicate::And);
    ASSERT_EQ(both.getPredicates().size(), 2);
    EXPECT_EQ(both.getPredicates().at(0), a);
    EXPECT_EQ(both.getPredicates().at(1), b);
}

class MapNameCheckTest : public ManagerPairTest
{
};

// The map dialog's name check: same name, another map.
TEST_F(MapNameCheckTest, FindsOtherMapsOfTheSameName)
{
    const auto taken = [this](const QString& name, int id) {
        return edited->getMany<db::Map>(
            MapPredicate::conjunction(MapPredicate::equal(db::Map::Name, name), MapPredicate::notEqual(db::Map::Id, id)),
            EntityQueryMethod::CurrentOnly);
    };
    EXPECT_TRUE(taken("Ground floor", 50).isEmpty()) << "the edited map itself";
    ASSERT_EQ(taken("Ground floor", 51).size(), 1);
    EXPECT_EQ(taken("Ground floor", 51).first()->getId(), 50);
    EXPECT_EQ(edited->getAll<db::Map>(EntityQueryMethod::CurrentOnly).size(), 2);
}

TEST(DoorEntryOrderTest, SortsByOrderNumberAndKeepsTiesInPlace)
{
    QList<DoorEntryOrder::DoorEntry> entries;
    for (const auto& [id, order] : {std::pair{1, 3}, {2, 1}, {3, 2}, {4, 1}, {5, 3}}) {
        auto relation = std::make_shared<db::DoorsMonitorRelation>();
        relation->setOrder(order);
        entries.append({makeEntity<db::Door>(id), relation});
    }
    DoorEntryOrder::sort(entries);
    QList<int> ids;
    for (const auto& entry : entries)
        ids.append(entry.first->getId());
    EXPECT_EQ(ids, (QList<int>{2, 4, 3, 1, 5}));
}

class MapImageStepTest : public ManagerPairTest
{
};

TEST_F(MapImageStepTest, NewImageClearsThePlacementsAndFillsTheChangeSet)
{
    const QUuid image = QUuid::createUuid();
    auto map = get<db::Map>(50);
    auto dataSet = edited->getDataSetForPersist();
    MapImageStep::apply(*edited, *map, image, dataSet);

    EXPECT_EQ(map->getImageUrl(), image.toString());
    EXPECT_TRUE(map->getDoors<0>(EntityQueryMethod::CurrentOnly).isEmpty());
    EXPECT_EQ(dataSet->getTags(), tagsOf("Map") + tagsOf("MapDoorRelation") + tagsOf("MapACURelation")
                                      + tagsOf("MapCameraRelation"));
    EXPECT_EQ(idsOf(dataSet->getEntityGroup(DataSet::updatedTag + "Map")), QList<int>{50});
    EXPECT_EQ(describe(dataSet->getRelationGroup(DataSet::deletedTag + "MapDoorRelation")),
              (QStringList{"50-10#500", "50-11#501"}));
}

TEST_F(MapImageStepTest, MapWithoutPlacementsOnlyTakesTheImage)
{
    const QUuid image = QUuid::createUuid();
    auto map = get<db::Map>(51);
    auto dataSet = edited->getDataSetForPersist();
    MapImageStep::apply(*edited, *map, image, dataSet);
    EXPECT_EQ(map->getImageUrl(), image.toString());
    EXPECT_EQ(idsOf(dataSet->getEntityGroup(DataSet::updatedTag + "Map")), QList<int>{51});
    for (const QString& tag : dataSet->getTags())
        EXPECT_TRUE(dataSet->getRelationGroup(tag).isEmpty()) << qPrintable(tag);
    EXPECT_EQ(get<db::Door>(10)->getMap<0>()->getId(), 50) << "the other map keeps its doors";
}

} // namespace
