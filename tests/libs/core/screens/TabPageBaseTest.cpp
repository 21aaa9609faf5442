// Tab order strings, the stored order and the saved tab states of a tabbed page.
#include "libs/core/screens/TabPageBase.h"
#include "tests/support/ScreenHarness.h"

#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using orvane::client::TabPageBase;

TEST(TabPageBaseTest, TabOrdersAreReadAndWrittenAsIdLists)
{
    EXPECT_EQ(TabPageBase::idListToString({3, 1, 2}), QStringLiteral("3,1,2"));
    EXPECT_EQ(TabPageBase::idListToString({}), QString());

    struct Case
    {
        QString text;
        QList<int> ids;
    };
    for (const Case& c : QList<Case>{{QStringLiteral("3,1,2"), {3, 1, 2}},
                                     {QString(), {}},
                                     {QStringLiteral("4,,x,5"), {4, 5}},
                                     {QStringLiteral(" 7 , 8"), {7, 8}}})
        EXPECT_EQ(TabPageBase::idListFromString(c.text), c.ids) << c.text.toStdString();
}

TEST(TabPageBaseTest, IdsFollowTheStoredOrderAndUnknownIdsComeLast)
{
    const QList<int> order{3, 1, 2, 3};
    EXPECT_EQ(TabPageBase::tabRank(order, 3), 0); // the first occurrence counts
    EXPECT_EQ(TabPageBase::tabRank(order, 9), TabPageBase::UnknownTabRank);
    EXPECT_EQ(TabPageBase::UnknownTabRank, 1000000);
    EXPECT_EQ(TabPageBase::sortByOrder({9, 1, 2, 8, 3}, order), (QList<int>{3, 1, 2, 9, 8}));
    EXPECT_EQ(TabPageBase::sortByOrder({5, 4}, {}), (QList<int>{5, 4}));
}

TEST(TabPageBaseTest, TabStatesAreStoredByNameAndReplaced)
{
    orvane::db::SavedPage saved;
    orvane::db::SavedPage::TabData state;
    state.tabIndex_ = 2;
    TabPageBase::setTabState(saved, state, QStringLiteral("doorsTab"));
    state.tabIndex_ = 5;
    TabPageBase::setTabState(saved, state, QStringLiteral("mapsTab"));
    state.tabIndex_ = 4;
    TabPageBase::setTabState(saved, state, QStringLiteral("doorsTab"));

    ASSERT_TRUE(TabPageBase::getTabState(saved, QStringLiteral("doorsTab")));
    EXPECT_EQ(TabPageBase::getTabState(saved, QStringLiteral("doorsTab"))->tabIndex_, 4);
    EXPECT_EQ(TabPageBase::getTabState(saved, QStringLiteral("mapsTab"))->tabIndex_, 5);
    EXPECT_FALSE(TabPageBase::getTabState(saved, QStringLiteral("other")));
    EXPECT_EQ(saved.getTabCount(), 2);
}

TEST(TabPageBaseTest, MovingATabStoresTheOrderUnderThePagesKey)
{
    orvane::test::ScreenHarness harness;
    class Page : public TabPageBase
    {
    public:
        Page()
            : TabPageBase(nullptr, nullptr, {})
        {
        }
        using TabPageBase::getTabWidget;
    } page;
    QTabWidget* tabs = page.getTabWidget();
    for (int id : {3, 1, 2})
        tabs->addTab(new QWidget(), QString::number(id));
    page.setupViewForReorder(tabs, QStringLiteral("ProbePage"), [tabs] {
        QList<int> ids;
        for (int i = 0; i < tabs->count(); ++i)
            ids.append(tabs->tabText(i).toInt());
        return TabPageBase::idListToString(ids);
    });

    tabs->tabBar()->moveTab(0, 2);
    EXPECT_EQ(QSettings().value(QStringLiteral("ProbePage")).toString(), QStringLiteral("1,2,3"));
    EXPECT_EQ(TabPageBase::storedTabOrder(QStringLiteral("ProbePage")), (QList<int>{1, 2, 3}));
}
