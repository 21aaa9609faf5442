// Tool buttons are usable exactly when their reason is empty, and the reason is what they show.
#include "libs/core/toolbars/AdditionalToolButton.h"
#include "libs/core/toolbars/PageToolButtons.h"
#include "libs/core/toolbars/SmartToolBar.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace orvane::client;

TEST(SmartToolBarTest, AButtonIsEnabledExactlyWhenItsReasonIsEmpty)
{
    struct Case
    {
        const char* name;
        QString reason;
        bool enabled;
        QString tooltip;
    };
    const Case cases[] = {
        {"null reason", QString(), true, QStringLiteral("Delete")},
        {"empty reason", QStringLiteral(""), true, QStringLiteral("Delete")},
        {"a reason", QStringLiteral("Select a profile first."), false, QStringLiteral("Select a profile first.")},
        {"a blank is a reason", QStringLiteral(" "), false, QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        QWidget holder;
        SmartToolBar* toolBar = SmartToolBar::SmartToolBarFactory(&holder);
        ASSERT_EQ(&holder, toolBar->parentWidget());
        int clicks = 0;
        QString reason;
        QToolButton* button = toolBar->addToolButton(7, QStringLiteral("Delete"), [&] { ++clicks; }, [&] { return reason; });
        reason = c.reason;
        toolBar->updateToolBar();
        EXPECT_EQ(c.enabled, button->isEnabled()) << c.name;
        EXPECT_EQ(c.tooltip, button->toolTip()) << c.name;
        EXPECT_EQ(button, toolBar->getToolButton(7));
        EXPECT_EQ(7, button->property("buttonKind").toInt());

        // A shortcut fires the button only when it may be used.
        QShortcut* shortcut = toolBar->addAlternativeShortcut(7, QKeySequence::Delete);
        emit shortcut->activated();
        EXPECT_EQ(c.enabled ? 1 : 0, clicks) << c.name;
    }
}

TEST(SmartToolBarTest, AClickAsksTheReasonAgainBeforeActing)
{
    QWidget holder;
    SmartToolBar* toolBar = SmartToolBar::SmartToolBarFactory(&holder);
    bool editing = false;
    int clicks = 0;
    QToolButton* button = toolBar->addToolButton(
        1, QStringLiteral("New"), [&] { ++clicks; },
        [&] { return editing ? QStringLiteral("Finish editing first.") : QString(); });
    toolBar->setDefaultTooltip(1, QStringLiteral("Create a new profile"));
    EXPECT_EQ(QStringLiteral("Create a new profile"), button->toolTip());

    editing = true; // the screen has not updated its tool bar yet
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(0, clicks);
    EXPECT_FALSE(button->isEnabled()); // the refused click brought the bar up to date
    EXPECT_EQ(QStringLiteral("Finish editing first."), button->toolTip());

    EXPECT_THROW(toolBar->addToolButton(1, QStringLiteral("Again"), {}, {}), std::invalid_argument);
    EXPECT_THROW(toolBar->addToolButton(2, QStringLiteral("Odd"), {}, {}, QStringLiteral("byName")), std::invalid_argument);
    EXPECT_THROW(toolBar->addAlternativeShortcut(99, QKeySequence::New), std::invalid_argument);
}

TEST(SmartToolBarTest, ADropDownIsUsableWhileOneOfItsEntriesIs)
{
    QWidget holder;
    SmartToolBar* toolBar = SmartToolBar::SmartToolBarFactory(&holder);
    bool protectable = false;
    int protectedCount = 0;
    AdditionalToolButton* more = AdditionalToolButton::createIcon(
        toolBar, QStringLiteral("Protect"), 77, [&] { ++protectedCount; },
        [&] { return protectable ? QString() : QStringLiteral("Select a zone."); });
    ASSERT_EQ(more, toolBar->getAdditionalToolButton(SmartToolBar::MoreButtonId));
    // Asking for the bar's drop-down again gives the same button.
    AdditionalToolButton::createIcon(toolBar)->addAction(QStringLiteral("Clone"), 109, [] {},
                                                         [] { return QStringLiteral("Nothing to clone."); });
    EXPECT_EQ(2, more->menu()->actions().size());

    toolBar->updateToolBar();
    EXPECT_FALSE(more->isEnabled());
    EXPECT_EQ(QStringLiteral("Select a zone."), more->toolTip());
    more->getAction(77)->trigger(); // a stale menu cannot act
    EXPECT_EQ(0, protectedCount);

    protectable = true;
    toolBar->updateToolBar();
    EXPECT_TRUE(more->isEnabled());
    EXPECT_TRUE(more->getAction(77)->isEnabled());
    EXPECT_FALSE(more->getAction(109)->isEnabled());
    EXPECT_EQ(QStringLiteral("Nothing to clone."), more->getAction(109)->toolTip());
    more->getAction(77)->trigger();
    EXPECT_EQ(1, protectedCount);
    more->renameAction(77, QStringLiteral("Unprotect"));
    EXPECT_EQ(QStringLiteral("Unprotect"), more->getAction(77)->text());
}

TEST(SmartToolBarTest, PageButtonsGoToTheirBarsAndShortcutsWaitForTheirButton)
{
    QWidget page;
    QWidget otherHolder(&page);
    SmartToolBar* tableBar = SmartToolBar::SmartToolBarFactory(&otherHolder);
    PageToolButtons pageButtons(&page);
    bool selected = false;
    int deleted = 0;

    pageButtons.addAlternativeShortcut(7, QKeySequence::Delete); // before its button exists
    pageButtons.addToolButton(1, QStringLiteral("New"), [] {}, {}, nullptr, false, {QKeySequence::New});
    QToolButton* remove = pageButtons.addToolButton(
        7, QStringLiteral("Delete"), [&] { ++deleted; },
        [&] { return selected ? QString() : QStringLiteral("Select a row."); }, tableBar, true);
    EXPECT_EQ(tableBar, remove->parentWidget());
    EXPECT_NE(tableBar, pageButtons.getPageToolBar());
    // Each shortcut lives beside the bar of its button.
    EXPECT_EQ(1, page.findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly).size());
    EXPECT_EQ(1, otherHolder.findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly).size());

    EXPECT_FALSE(remove->isEnabled());
    selected = true;
    pageButtons.update();
    EXPECT_TRUE(remove->isEnabled());
    for (QShortcut* shortcut : otherHolder.findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
        emit shortcut->activated();
    EXPECT_EQ(1, deleted);

    QToolBar plain;
    EXPECT_THROW(pageButtons.addToolButton(9, QStringLiteral("Rename"), {}, {}, &plain), std::invalid_argument);
}

} // namespace
