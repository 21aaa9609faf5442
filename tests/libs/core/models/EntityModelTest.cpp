#include "libs/core/columns/DefaultColumn.h"
#include "libs/core/columns/EntityFieldColumn.h"
#include "libs/core/columns/EmptyColumn.h"
#include "libs/core/models/EntityFieldAccessor.h"
#include "libs/core/models/EntityModel.h"
#include "libs/core/models/EntityModelRoles.h"
#include "tests/libs/core/models/EntityModelTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <QFont>
#include <QPixmap>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane::client::core;
using namespace modeltest;

namespace {

class EntityModelTest : public ::testing::Test
{
protected:
    // Columns: 0 the display name (editable in some tests), 1 the user id as a number.
    EntityModel* makeModel()
    {
        QList<EntityModelColumn*> columns{
            new EntityFieldColumn(QStringLiteral("Name"), User::DisplayName, AbstractFieldColumn::StringDisplay()),
            new EntityFieldColumn(QStringLiteral("User ID"), User::UserId, AbstractFieldColumn::NumericDisplay())};
        auto* model = new EntityModel(entities.manager, columns, &owner);
        for (EntityModelColumn* column : columns)
            column->setParent(model);
        return model;
    }

    static QStringList names(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(parent); ++row)
            result.append(model.index(row, 0, parent).data().toString());
        return result;
    }

    Entities entities;
    QObject owner;
};

TEST_F(EntityModelTest, ModelTesterFindsNoFaultThroughTreeEdits)
{
    EntityModel* model = makeModel();
    CheckedModel checked(model);
    NameFilter filter;

    const QModelIndex groupA = model->addAuxItemGeneric({QStringLiteral("Group A")}, 1);
    const QModelIndex groupB = model->addAuxItemGeneric({QStringLiteral("Group B")}, 2);
    const QModelIndex nested = model->addAuxItemGeneric({QStringLiteral("Nested")}, 3, groupB);
    model->addEntities<User>({entities.user(1, "Cleo"), entities.user(2, "Abe")}, groupA);
    model->addEntities<User>({entities.user(3, "Dora"), entities.user(4, "Bea")}, nested);
    auto eve = entities.user(5, "Eve");
    model->addEntities<User>({eve, entities.user(6, "Al")});
    // An entity row with rows below it.
    model->addAuxItemGeneric({QStringLiteral("Under Eve")}, 4, model->indexOfEntity(eve));

    model->sort(0, Qt::AscendingOrder);
    EXPECT_EQ(names(*model), (QStringList{"Group A", "Group B", "Al", "Eve"})) << "aux items first on a tie";
    EXPECT_EQ(names(*model, model->indexOfAuxItem(1)), (QStringList{"Abe", "Cleo"}));
    model->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(names(*model, model->indexOfAuxItem(1)), (QStringList{"Abe", "Cleo"}));

    model->addEntityFilter(&filter, FilterUpdate::Immediate, 0);
    filter.setNames({"Abe", "Dora", "Al"});
    EXPECT_EQ(names(*model), (QStringList{"Group A", "Group B", "Al"}));
    filter.setNames({"Eve", "Cleo"});
    EXPECT_EQ(names(*model), (QStringList{"Group A", "Group B", "Eve"}));
    EXPECT_EQ(model->rowCount(model->indexOfEntity(eve)), 1) << "the subtree comes back with its row";

    model->addEntity(entities.user(7, "Cleo"), model->indexOfAuxItem(1));
    eve->setDisplayName(QStringLiteral("Abe"));
    model->updateEntity(eve);
    EXPECT_FALSE(model->indexOfEntity(eve).isValid()) << "renamed out of the filter";
    filter.setNames({});
    model->removeEntity(entities.manager->findEntity(User::TypeId, 1), model->indexOfAuxItem(1));
    EXPECT_EQ(names(*model, model->indexOfAuxItem(1)), (QStringList{"Cleo", "Abe"})) << "user ids 7 and 2, descending";
    model->clearEntities(model->indexOfAuxItem(2));
    EXPECT_EQ(model->rowCount(model->indexOfAuxItem(3, model->indexOfAuxItem(2))), 0) << "nested entities too";
    model->removeAuxItem(2);
    model->clearItems();
    EXPECT_EQ(model->rowCount(), 0);
    Q_UNUSED(groupA)
    Q_UNUSED(groupB)
    Q_UNUSED(nested)

    EXPECT_TRUE(checked.complaints().isEmpty()) << checked.complaints().join('\n').toStdString();
}

TEST_F(EntityModelTest, RowsAnswerIdsAuxIdsAndLookups)
{
    EntityModel* model = makeModel();
    auto ada = entities.user(41, "Ada");
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    const QModelIndex heading = model->addAuxItemGeneric({QStringLiteral("Staff"), QString()}, 7, {}, QIcon(pixmap));
    model->addEntity(ada, heading);

    const QModelIndex adaIndex = model->indexOfEntity(ada);
    ASSERT_TRUE(adaIndex.isValid()) << "found below the root at any depth";
    EXPECT_EQ(adaIndex.parent(), heading);
    EXPECT_EQ(adaIndex.data(257).toInt(), 41);
    EXPECT_EQ(adaIndex.data(EntityIdRole).toInt(), 41);
    EXPECT_FALSE(adaIndex.data(AuxIdRole).isValid());
    EXPECT_LE(heading.data(257).toInt(), 0) << "no positive id for an aux item";
    EXPECT_EQ(heading.data(AuxIdRole).toInt(), 7);
    EXPECT_TRUE(heading.data(Qt::DecorationRole).isValid());
    EXPECT_EQ(model->getEntity(adaIndex), ada);
    EXPECT_EQ(model->getEntity(heading), nullptr);
    EXPECT_FALSE(model->item(heading)->isEntity());

    // Another object of the same entity (a reloaded manager) finds the same row.
    auto copy = std::make_shared<User>();
    copy->setId(41);
    EXPECT_EQ(model->indexOfEntity(copy), adaIndex);

    QSignalSpy accessed(model, &EntityModel::rowAccessed);
    adaIndex.data();
    adaIndex.sibling(adaIndex.row(), 1).data();
    EXPECT_EQ(accessed.count(), 1) << "once per row";

    EXPECT_FALSE(adaIndex.data(Qt::SizeHintRole).isValid());
    model->setLargeRows(true);
    EXPECT_EQ(adaIndex.data(Qt::SizeHintRole).toSize().height(), EntityModel::LargeRowHeight);
}

TEST_F(EntityModelTest, SortIsStableAndTheOrdererComesFirst)
{
    EntityModel* model = makeModel();
    // Equal names in the insertion order 30, 10, 40, 20.
    model->addEntities<User>({entities.user(30, "Bo"), entities.user(10, "Bo"), entities.user(5, "Ann"),
                              entities.user(40, "Bo"), entities.user(20, "Bo")});
    const auto ids = [model]() {
        QList<int> result;
        for (int row = 0; row < model->rowCount(); ++row)
            result.append(model->index(row, 0).data(EntityIdRole).toInt());
        return result;
    };

    model->sort(0, Qt::AscendingOrder);
    EXPECT_EQ(ids(), (QList<int>{5, 30, 10, 40, 20})) << "ties keep their order";
    model->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(ids(), (QList<int>{30, 10, 40, 20, 5}));
    model->sort(1, Qt::AscendingOrder);
    EXPECT_EQ(ids(), (QList<int>{5, 10, 20, 30, 40})) << "user ids as numbers";

    model->addEntity(entities.user(15, "Cy"));
    EXPECT_EQ(ids(), (QList<int>{5, 10, 15, 20, 30, 40})) << "a later row lands in order";

    // Three-way: odd ids first; a tie falls through to the sort column.
    model->setCustomOrderer([](const EntityModelItem& a, const EntityModelItem& b) {
        return (b.entity()->getId() % 2) - (a.entity()->getId() % 2);
    });
    EXPECT_EQ(ids(), (QList<int>{5, 15, 10, 20, 30, 40}));

    // Two-valued: 1 when the second goes first; never read as three-way.
    model->sort(-1, Qt::AscendingOrder);
    model->setCustomOrderer(EntityModel::fromTwoValuedOrderer([](const EntityModelItem& a, const EntityModelItem& b) {
        return b.entity()->getId() / 10 < a.entity()->getId() / 10 ? 1 : 0;
    }));
    EXPECT_EQ(ids(), (QList<int>{5, 15, 10, 20, 30, 40})) << "by tens only: 15 and 10 tie and keep their order";
}

TEST_F(EntityModelTest, EditingANameStoresValidAndRefusesInvalid)
{
    EntityModel* model = makeModel();
    auto ada = entities.user(1, "Ada");
    auto sales = entities.department(2, "Sales");
    model->addEntity(ada);
    model->addEntity(sales);
    model->setEntityTypeEditable(User::TypeId, std::make_shared<EntityFieldAccessor<User>>(User::DisplayName), true, 0,
                                 [](const EntityModel::EntityPtr&, const QVariant& value) {
                                     return value.toString().trimmed().size() >= 3;
                                 });
    const QModelIndex name = model->indexOfEntity(ada);
    EXPECT_TRUE(model->flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(name.sibling(0, 1)) & Qt::ItemIsEditable) << "only the registered column";
    EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsEditable) << "only the registered type";

    QSignalSpy failed(model, &EntityModel::setDataFailed);
    QSignalSpy changed(model, &EntityModel::dataChanged);
    EXPECT_TRUE(model->setData(name, QStringLiteral("Adaline")));
    EXPECT_EQ(ada->getDisplayName(), QStringLiteral("Adaline"));
    EXPECT_EQ(name.data(Qt::EditRole).toString(), QStringLiteral("Adaline"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(failed.isEmpty());

    EXPECT_FALSE(model->setData(name, QStringLiteral("  A ")));
    EXPECT_EQ(ada->getDisplayName(), QStringLiteral("Adaline")) << "the entity is unchanged";
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].value<QModelIndex>(), name);
    EXPECT_EQ(failed[0][1].value<QVariant>().toString(), QStringLiteral("  A "));
    EXPECT_EQ(changed.count(), 1);

    EXPECT_FALSE(model->setData(model->index(1, 0), QStringLiteral("Marketing")));
    EXPECT_EQ(sales->getName(), QStringLiteral("Sales"));
}

TEST_F(EntityModelTest, DraggedRowsRoundTripThroughMimeData)
{
    EntityModel* model = makeModel();
    auto ada = entities.user(1, "Ada");
    auto bo = entities.user(2, "Bo");
    const QModelIndex heading = model->addAuxItemGeneric({QStringLiteral("Team")}, 9);
    model->addEntities<User>({ada, bo}, heading);
    model->addEntity(entities.department(3, "Sales"));
    model->setEntityTypeDraggable(User::TypeId, true);

    const QModelIndex adaIndex = model->indexOfEntity(ada);
    EXPECT_TRUE(model->flags(adaIndex) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(model->mimeTypes(), QStringList{QStringLiteral("application/orvane.client.entitymodelitem")});

    std::unique_ptr<QMimeData> data(
        model->mimeData({adaIndex, adaIndex.sibling(adaIndex.row(), 1), model->indexOfEntity(bo), heading}));
    ASSERT_TRUE(data);
    EXPECT_EQ(QString::fromUtf8(data->data(EntityModel::MimeType)), QStringLiteral("E:63:1;E:63:2;A:9:1|2"));

    const auto decoded = EntityModel::decodeMimeData(data.get(), *entities.manager);
    EXPECT_EQ(decoded.first, (EntityModel::EntityList{ada, bo})) << "the manager's own objects";
    ASSERT_EQ(decoded.second.size(), 1);
    EXPECT_EQ(decoded.second[0], (EntityModel::MimeAuxItem{9, {1, 2}}));

    QMimeData foreign;
    foreign.setData(EntityModel::MimeType, "E:63:999;garbage;E:x:1;A:1:2|y;E:63:2:7;E:63:2");
    const auto partial = EntityModel::decodeMimeData(&foreign, *entities.manager);
    EXPECT_EQ(partial.first, (EntityModel::EntityList{bo})) << "unknown and malformed items are skipped";
    EXPECT_TRUE(partial.second.isEmpty());
    EXPECT_TRUE(EntityModel::decodeMimeData(nullptr, *entities.manager).first.isEmpty());
    EXPECT_EQ(model->mimeData({}), nullptr);
}

TEST_F(EntityModelTest, FiltersFollowTheirUpdateMode)
{
    EntityModel* model = makeModel();
    model->addEntities<User>({entities.user(1, "Ada"), entities.user(2, "Bo"), entities.user(3, "Cy")});
    NameFilter immediate, deferred, manual;
    model->addEntityFilter(&immediate, FilterUpdate::Immediate, 1);
    model->addEntityFilter(&deferred, FilterUpdate::Deferred);
    model->addEntityFilter(&manual, FilterUpdate::Manual);

    immediate.setNames({"Ada", "Bo"});
    EXPECT_EQ(names(*model), (QStringList{"Ada", "Bo"}));
    EXPECT_TRUE(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold()) << "marked column";
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    deferred.setNames({"Bo"});
    deferred.setNames({"Ada"});
    EXPECT_EQ(model->rowCount(), 2) << "not before the event loop turns";
    EXPECT_TRUE(orvane::test::waitUntil([&]() { return model->rowCount() == 1; }, 10000));
    EXPECT_EQ(names(*model), (QStringList{"Ada"}));

    manual.setNames({"Bo"});
    EXPECT_EQ(names(*model), (QStringList{"Ada"}));
    model->invalidateFilter();
    EXPECT_EQ(model->rowCount(), 0);

    model->removeEntityFilter(&manual);
    EXPECT_EQ(names(*model), (QStringList{"Ada"}));
}

TEST_F(EntityModelTest, AWideFilterChangeKeepsTheRowsRight)
{
    EntityModel* model = makeModel();
    CheckedModel checked(model);
    EntityModel::EntityList users;
    QSet<QString> odd;
    for (int id = 1; id <= 400; ++id) {
        users.append(entities.user(id, QStringLiteral("User %1").arg(id)));
        if (id % 2)
            odd.insert(QStringLiteral("User %1").arg(id));
    }
    model->addEntitiesGeneric(users);
    NameFilter filter;
    model->addEntityFilter(&filter);
    filter.setNames(odd);
    ASSERT_EQ(model->rowCount(), 200);
    EXPECT_EQ(model->index(199, 0).data().toString(), QStringLiteral("User 399"));
    filter.setNames({});
    EXPECT_EQ(model->rowCount(), 400);
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("User 2"));
    EXPECT_TRUE(checked.complaints().isEmpty()) << checked.complaints().join('\n').toStdString();
}

TEST_F(EntityModelTest, UnsortableColumnsAndTheDefaultPresentation)
{
    auto* model = new EntityModel(entities.manager,
                                  {new DefaultColumn(QString(), 0, &owner), new EmptyColumn(QStringLiteral("Ops"), &owner)},
                                  &owner);
    model->addEntities<User>({entities.user(2, "Bo"), entities.user(1, "Ada")});
    model->sort(1);
    EXPECT_EQ(names(*model), (QStringList{"Bo", "Ada"})) << "an empty column does not sort";
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ops"));

    EntityModel plain(entities.manager);
    EXPECT_EQ(plain.columnCount(), 1) << "without columns: the default presentation";
    plain.addEntity(entities.department(5, "Sales"));
    EXPECT_EQ(plain.index(0, 0).data().toString(), QStringLiteral("Sales"));
}

} // namespace
