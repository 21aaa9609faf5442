#include "libs/core/models/CheckableEntityModel.h"
#include "libs/core/models/EntityModelRoles.h"
#include "libs/core/models/FilteredEventTypeSelectorModel.h"
#include "tests/libs/core/models/EntityModelTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane::client::core;
using namespace modeltest;
using orvane::db::CheckedItemArray;

namespace {

// Two departments with users below; the root also holds an aux item "All" (id 100).
struct Tree
{
    explicit Tree(CheckableEntityModel& model, Entities& entities)
    {
        all = model.addAuxItemGeneric({QStringLiteral("All")}, 100);
        sales = model.addEntity(entities.department(10, "Sales"));
        model.addEntities<User>({entities.user(1, "Ada"), entities.user(2, "Bo")}, sales);
        works = model.addEntity(entities.department(11, "Works"));
        model.addEntities<User>({entities.user(3, "Cy")}, works);
        heading = model.addAuxItemGeneric({QStringLiteral("Extra")}, 101, works);
    }
    QPersistentModelIndex all, sales, works, heading;
};

int state(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

class CheckableEntityModelTest : public ::testing::Test
{
protected:
    Entities entities;
};

TEST_F(CheckableEntityModelTest, ModelTesterFindsNoFaultWhileCheckingATree)
{
    CheckableEntityModel model(entities.manager);
    model.mode = 1;
    CheckedModel checked(&model);
    Tree tree(model, entities);

    EXPECT_TRUE(model.setData(tree.sales, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(0, 0, tree.sales), Qt::Unchecked, Qt::CheckStateRole));
    model.sort(0, Qt::DescendingOrder);
    NameFilter filter;
    model.addEntityFilter(&filter);
    filter.setNames({"Bo"});
    filter.setNames({});
    model.removeEntity(entities.manager->findEntity(Department::TypeId, 11));
    model.clearItems();

    EXPECT_TRUE(checked.complaints().isEmpty()) << checked.complaints().join('\n').toStdString();
}

TEST_F(CheckableEntityModelTest, InTreeModeChecksReachDownAndParentsFollow)
{
    CheckableEntityModel model(entities.manager);
    model.mode = 1;
    Tree tree(model, entities);
    QSignalSpy changed(&model, &CheckableEntityModel::checkedChanged);

    model.setChecked(tree.sales, true);
    EXPECT_EQ(model.getCheckedEntityIds(), (QList<int>{10, 1, 2})) << "model order";
    model.setChecked(model.index(1, 0, tree.sales), false);
    EXPECT_EQ(state(tree.sales), Qt::PartiallyChecked);
    model.setChecked(model.index(1, 0, tree.sales), true);
    EXPECT_EQ(state(tree.sales), Qt::Checked);
    EXPECT_EQ(changed.count(), 3);

    // Mode 0: rows check alone.
    CheckableEntityModel flat(entities.manager);
    Tree flatTree(flat, entities);
    flat.setChecked(flatTree.sales, true);
    EXPECT_EQ(flat.getCheckedEntityIds(), (QList<int>{10}));
}

TEST_F(CheckableEntityModelTest, CheckedItemArrayRoundTripsWithAuxItems)
{
    CheckableEntityModel model(entities.manager);
    Tree tree(model, entities);
    model.setChecked(tree.heading, true);
    model.setChecked(model.index(1, 0, tree.sales), true);
    model.setChecked(tree.all, true);
    model.setChecked(tree.works, true);

    const CheckedItemArray array = model.getCheckedItemsInArray();
    ASSERT_EQ(array.items_.size(), 4);
    EXPECT_EQ(array.items_[0].entityType_, CheckableEntityModel::AuxItemEntityType);
    EXPECT_EQ(array.items_[0].entityId_, 100);
    EXPECT_EQ(array.items_[0].customHeader_, QStringLiteral("All"));
    EXPECT_EQ(array.items_[1].entityType_, static_cast<int>(User::TypeId));
    EXPECT_EQ(array.items_[1].entityId_, 2);

    // A new model over other objects of the same entities, as after a restart.
    Entities reloaded;
    CheckableEntityModel restored(reloaded.manager);
    Tree restoredTree(restored, reloaded);
    restored.setChecked(restored.index(0, 0, restoredTree.sales), true);
    QSignalSpy changed(&restored, &CheckableEntityModel::checkedChanged);
    restored.setCheckedItemsFromArray(array);
    EXPECT_EQ(changed.count(), 1) << "one notice for the whole array";
    EXPECT_EQ(restored.getCheckedEntityIds(), (QList<int>{2, 11}));
    EXPECT_EQ(restored.getCheckedAuxItems(), (QList<int>{100, 101}));
    EXPECT_EQ(state(restoredTree.heading), Qt::Checked);
    EXPECT_EQ(state(restored.index(0, 0, restoredTree.sales)), Qt::Unchecked) << "what the array does not name";

    // Ordered by a function of two items (aux items last here), stable otherwise.
    const CheckedItemArray ordered = model.getCheckedItemsInArray(
        [](const EntityModelItem& a, const EntityModelItem& b) { return int(a.isAuxItem()) - int(b.isAuxItem()); });
    QList<int> ids;
    for (const auto& item : ordered.items_)
        ids.append(item.entityId_);
    EXPECT_EQ(ids, (QList<int>{2, 11, 100, 101}));

    // Entries of rows the model does not hold are skipped.
    CheckedItemArray foreign(0);
    orvane::db::CheckedItem unknown(0);
    unknown.entityType_ = static_cast<int>(User::TypeId);
    unknown.entityId_ = 999;
    foreign.items_.append(unknown);
    restored.setCheckedItemsFromArray(foreign);
    EXPECT_EQ(restored.getCheckedItemCount(), 0);
}

TEST_F(CheckableEntityModelTest, LimitsUncheckableAndDisabledRows)
{
    CheckableEntityModel model(entities.manager);
    Tree tree(model, entities);
    const QModelIndex ada = model.index(0, 0, tree.sales);
    const QModelIndex bo = model.index(1, 0, tree.sales);
    const QModelIndex cy = model.index(0, 0, tree.works);

    model.setMaxCheckedItemCount(2);
    EXPECT_TRUE(model.setChecked(ada, true));
    EXPECT_TRUE(model.setData(bo, Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(cy, Qt::Checked, Qt::CheckStateRole)) << "beyond the maximum";
    EXPECT_EQ(state(cy), Qt::Unchecked);
    model.setChecked(ada, false);
    EXPECT_TRUE(model.setChecked(cy, true));

    model.setUncheckableEntityType(Department::TypeId);
    EXPECT_FALSE(model.flags(tree.sales) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(tree.sales.data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.setChecked(tree.sales, true));
    model.setUncheckableAuxItems(tree.all);
    EXPECT_FALSE(model.setData(tree.all, Qt::Checked, Qt::CheckStateRole));

    model.setItemDisabled(bo, true);
    EXPECT_EQ(model.flags(bo), Qt::NoItemFlags);
    EXPECT_FALSE(model.setData(bo, Qt::Unchecked, Qt::CheckStateRole)) << "the operator cannot toggle it";
    EXPECT_EQ(model.getCheckedEntityIds(), (QList<int>{2, 3})) << "a disabled row keeps its check";
    EXPECT_TRUE(model.setChecked(bo, false)) << "the program can";
}

TEST_F(CheckableEntityModelTest, ChecksFollowEntitiesAndRemovals)
{
    CheckableEntityModel model(entities.manager);
    Tree tree(model, entities);
    Q_UNUSED(tree)
    auto cy = entities.manager->findEntity(User::TypeId, 3);
    model.setCheckedEntities<User>({std::static_pointer_cast<User>(cy),
                                    std::static_pointer_cast<User>(entities.manager->findEntity(User::TypeId, 1))});
    EXPECT_EQ(model.getCheckedEntityIds(), (QList<int>{1, 3}));
    model.setCheckedEntities<User>({std::static_pointer_cast<User>(cy)});
    EXPECT_EQ(model.getCheckedEntityIds(), (QList<int>{3})) << "exactly these";

    NameFilter filter;
    model.addEntityFilter(&filter);
    filter.setNames({"Ada"});
    EXPECT_EQ(model.getCheckedEntities(), (EntityModel::EntityList{cy})) << "a hidden row keeps its check";

    filter.setNames({});

    QSignalSpy changed(&model, &CheckableEntityModel::checkedChanged);
    model.clearEntities(model.indexOfEntity(entities.manager->findEntity(Department::TypeId, 10)));
    EXPECT_TRUE(changed.isEmpty()) << "nothing checked left";
    model.clearEntities(model.indexOfEntity(entities.manager->findEntity(Department::TypeId, 11)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.getCheckedItemCount(), 0);
}

TEST_F(CheckableEntityModelTest, EntitiesWithoutIdsAreOnlyThemselves)
{
    CheckableEntityModel model(entities.manager);
    auto first = std::make_shared<User>();
    auto second = std::make_shared<User>();
    model.addEntities<User>({first, second});
    EXPECT_TRUE(model.setEntityChecked(first, true));
    EXPECT_EQ(model.getCheckedEntities(), (EntityModel::EntityList{first}));
    EXPECT_FALSE(model.indexOfEntity(std::make_shared<User>()).isValid());
    EXPECT_EQ(model.indexOfEntity(second).row(), 1);
}

TEST(FilteredEventTypeSelectorModelTest, CodesArePlacedOnceAndExclusionsHold)
{
    Entities entities;
    using orvane::db::EventCode;
    const auto code = [](int value) { return static_cast<EventCode>(value); };
    FilteredEventTypeSelectorModel model(entities.manager,
                                         [](EventCode value) { return QStringLiteral("Code %1").arg(int(value)); });
    model.excludeEventCodes<2>({code(15), code(491)});
    const QModelIndex heading = model.addEventCategory<0>(QStringLiteral("Heading"), {});
    const QModelIndex doors = model.addEventCategory<3>(QStringLiteral("Doors"), {code(100), code(15), code(100)}, heading);
    const QModelIndex alarms = model.addEventCategory<2>(QStringLiteral("Alarms"), {code(100), code(491)});
    const QModelIndex more = model.addEventCategory<1>(QStringLiteral("More"), {code(200)}, heading);

    EXPECT_EQ(model.auxItemCounter, 4);
    EXPECT_EQ((QList<int>{heading.data(AuxIdRole).toInt(), doors.data(AuxIdRole).toInt(), alarms.data(AuxIdRole).toInt(),
                          more.data(AuxIdRole).toInt()}),
              (QList<int>{1, 2, 3, 4}))
        << "in creation order, whatever the parent";
    ASSERT_EQ(model.rowCount(doors), 1) << "a repeated or excluded code is skipped";
    EXPECT_EQ(model.index(0, 0, doors).data().toString(), QStringLiteral("Code 100"));
    EXPECT_EQ(model.index(0, 0, doors).data(AuxIdRole).toInt(), -800);
    EXPECT_EQ(model.rowCount(alarms), 0) << "placed earlier, or excluded";
    EXPECT_EQ(model.eventCodeGroups.value(code(100)), doors);
    EXPECT_TRUE(model.eventCodeGroups.contains(code(491)));
    EXPECT_FALSE(model.eventCodeGroups.value(code(491)).isValid());
    EXPECT_EQ(model.categoryIndexes.size(), 4);
}

} // namespace
