#include "libs/core/models/CheckableEntityModel.h"
#include "libs/core/models/EntityModel.h"
#include "libs/core/models/EntitySelectorFilter.h"
#include "libs/core/widgets/EntitySelector.h"
#include "tests/libs/core/models/EntityModelTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace orvane::client::core;
using namespace modeltest;

namespace {

class EntitySelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = new CheckableEntityModel(entities.manager, &owner);
        model->addEntities<User>({entities.user(1, "Ada"), entities.user(2, "Bo"), entities.user(3, "Cy")});
    }

    Entities entities;
    QObject owner;
    CheckableEntityModel* model = nullptr;
};

TEST_F(EntitySelectorTest, LayoutsDecideTitleAndSelectionList)
{
    struct Case
    {
        int layout;
        bool title;
        bool selectionList;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        EntitySelector selector(model, QStringLiteral("Users"), c.layout);
        auto* title = selector.findChild<QLabel*>(QStringLiteral("entitySelectorTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(!title->isHidden(), c.title) << c.layout;
        EXPECT_EQ(title->text(), QStringLiteral("Users"));
        EXPECT_EQ(selector.selectionList() != nullptr, c.selectionList) << c.layout;
    }
    EXPECT_THROW(EntitySelector(model, QStringLiteral("Users"), 3), std::invalid_argument);

    EntitySelector withList(model, QStringLiteral("Users"), EntitySelector::TitledWithSelection);
    model->setEntityChecked(entities.manager->findEntity(User::TypeId, 3), true);
    model->setEntityChecked(entities.manager->findEntity(User::TypeId, 1), true);
    ASSERT_EQ(withList.selectionList()->count(), 2);
    EXPECT_EQ(withList.selectionList()->item(0)->text(), QStringLiteral("Ada"));
}

TEST_F(EntitySelectorTest, AsAFilterItSummarisesAndClears)
{
    EntitySelector selector(model, QStringLiteral("Users"), EntitySelector::Compact);
    selector.setEmptyText(QStringLiteral("(All)"));
    selector.setAsFilter(true);
    auto* summary = selector.findChild<QLabel*>(QStringLiteral("entitySelectorSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->isHidden());
    EXPECT_EQ(summary->text(), QStringLiteral("(All)"));

    // The table that the selector filters.
    EntityModel table(entities.manager);
    table.addEntitiesGeneric(entities.manager->getAll(User::TypeId));
    EntitySelectorFilter filter(model);
    table.addEntityFilter(&filter);
    QSignalSpy changed(&selector, &EntitySelector::selectionChanged);

    model->setEntityChecked(entities.manager->findEntity(User::TypeId, 2), true);
    EXPECT_EQ(summary->text(), QStringLiteral("Bo"));
    EXPECT_EQ(table.rowCount(), 1);
    model->setEntityChecked(entities.manager->findEntity(User::TypeId, 3), true);
    EXPECT_EQ(summary->text(), QStringLiteral("2 selected"));
    EXPECT_EQ(table.rowCount(), 2);

    auto* clear = selector.findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(model->getCheckedItemCount(), 0);
    EXPECT_EQ(summary->text(), QStringLiteral("(All)"));
    EXPECT_EQ(table.rowCount(), 3) << "nothing checked: the filter is empty";
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(EntitySelectorTest, SearchNarrowsTheTree)
{
    const QModelIndex group = model->addAuxItemGeneric({QStringLiteral("Guests")}, 1);
    model->addEntity(entities.user(4, "Bolek"), group);
    EntitySelector selector(model, QStringLiteral("Users"), EntitySelector::Titled);
    selector.searchField()->setText(QStringLiteral("bo"));
    const QAbstractItemModel* shown = selector.treeView()->model();
    ASSERT_EQ(shown->rowCount(), 2) << "Bo, and the heading above Bolek";
    EXPECT_EQ(shown->index(0, 0).data().toString(), QStringLiteral("Bo"));
    EXPECT_EQ(shown->rowCount(shown->index(1, 0)), 1);
    selector.searchField()->clear();
    EXPECT_EQ(shown->rowCount(), 4);
}

TEST(EntitySelectorFilterTest, RelatedEntitiesOfTheCheckedOnes)
{
    Entities entities;
    auto sales = entities.department(10, "Sales");
    auto works = entities.department(11, "Works");
    auto ada = entities.user(1, "Ada");
    auto bo = entities.user(2, "Bo");
    CheckableEntityModel departments(entities.manager);
    departments.addEntities<Department>({sales, works});
    EntitySelectorFilter filter(&departments, [&](const EntitySelectorFilter::EntityPtr& department) {
        return department == sales ? QList<EntitySelectorFilter::EntityPtr>{ada} : QList<EntitySelectorFilter::EntityPtr>{bo};
    });
    EXPECT_TRUE(filter.isFilterEmpty());
    EXPECT_TRUE(filter.filterAcceptsEntity(bo));
    departments.setEntityChecked(sales, true);
    EXPECT_TRUE(filter.filterAcceptsEntity(ada));
    EXPECT_FALSE(filter.filterAcceptsEntity(bo));
    EXPECT_FALSE(filter.filterAcceptsEntity(sales)) << "the reached entities, not the checked ones";
}

} // namespace
