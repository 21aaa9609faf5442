// The small hint widgets of the screens: the placeholder that stands in for empty parts, the
// indicator mark and the info button.
#include "libs/core/widgets/Indicator.h"
#include "libs/core/widgets/InfoButton.h"
#include "libs/core/widgets/PlaceholderTutorial.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace orvane::client;

TEST(HintWidgetsTest, ThePlaceholderFollowsItsConditionOnEveryNotification)
{
    QWidget tab;
    auto* details = new QWidget(&tab);
    auto* toolbar = new QWidget(&tab);
    int selectedRows = 0;
    PlaceholderTutorial placeholder(&tab, QStringLiteral("Select a single door profile to view the details"), QString(),
                                    QList<QWidget*>{details, toolbar}, [&] { return selectedRows != 1; }, true);
    EXPECT_TRUE(placeholder.isShowingPlaceholder());
    EXPECT_TRUE(details->isHidden());
    EXPECT_TRUE(toolbar->isHidden());

    for (const int rows : {1, 2, 1, 0}) {
        selectedRows = rows;
        placeholder.notifyDataChanged();
        EXPECT_EQ(rows != 1, placeholder.isShowingPlaceholder()) << rows;
        EXPECT_EQ(rows != 1, details->isHidden()) << rows;
        EXPECT_EQ(rows == 1, placeholder.isHidden()) << rows;
    }

    // Without hiding, the covered widgets are left as they are.
    auto* list = new QWidget(&tab);
    PlaceholderTutorial overlay(&tab, QStringLiteral("No data"), QStringLiteral("Add one"), list, [] { return true; },
                                false);
    EXPECT_FALSE(list->isHidden());
    EXPECT_FALSE(overlay.isHidden());
}

TEST(HintWidgetsTest, TheIndicatorLightsWhileItsConditionHolds)
{
    QWidget page;
    auto* tabButton = new QWidget(&page);
    tabButton->setGeometry(40, 10, 60, 20);
    bool unsaved = false;
    Indicator indicator([&] { return unsaved; }, tabButton);
    EXPECT_EQ(&page, indicator.parentWidget());
    EXPECT_FALSE(indicator.isLit());
    EXPECT_TRUE(indicator.isHidden());
    unsaved = true;
    indicator.refresh();
    EXPECT_TRUE(indicator.isLit());
    EXPECT_FALSE(indicator.isHidden());
    EXPECT_EQ(QPoint(99 - 4, 10 - 4), indicator.pos()); // centred on the top right corner
    page.show();
    tabButton->hide();
    EXPECT_TRUE(indicator.isHidden()); // follows its target
    tabButton->show();
    EXPECT_FALSE(indicator.isHidden());
}

TEST(HintWidgetsTest, TheInfoButtonCarriesItsTextAndContext)
{
    QWidget holder;
    InfoButton* button = InfoButton::Create(QStringLiteral("Extra indicators can be set."), &holder);
    ASSERT_NE(nullptr, holder.layout());
    EXPECT_EQ(0, holder.layout()->indexOf(button));
    EXPECT_EQ(QStringLiteral("Extra indicators can be set."), button->toolTip());
    button->setContext(InfoButton::Context::Dialog);
    EXPECT_EQ(static_cast<int>(InfoButton::Context::Dialog), button->property("context").toInt());
}

} // namespace
