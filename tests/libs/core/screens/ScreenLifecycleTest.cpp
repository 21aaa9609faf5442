// The kit's screens run their steps in the kit's order: pages, tabs, dialogs, dockable widgets.
#include "tests/libs/core/screens/ScreenKitFixture.h"

#include "libs/core/screens/IDialogBaseMeta.h"
#include "libs/core/screens/IPageBaseMeta.h"

#include <QJsonArray>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace kit_screens;
using orvane::test::FakeServerScenario;
using orvane::test::staysFalse;
using orvane::test::waitUntil;

using ScreenLifecycleTest = ScreenKitFixture;

TEST_F(ScreenLifecycleTest, APageOfTwoTabsLoadsBeforeItBuildsAndAnnouncesOnceItsTabsAreLoaded)
{
    KitTabPage page(harness.taskService(), service, log);
    QSignalSpy finished(page.carrierObject(), SIGNAL(initializationFinished()));
    orvane::db::SavedPage saved;
    saved.setCurrentTab(1);

    page.initialize(saved);
    ASSERT_TRUE(waitUntil([&] { return page.isInitialized(); }, 20000));

    const QStringList pageSteps{QStringLiteral("loadData"), QStringLiteral("applied ") + token(1),
                                QStringLiteral("initModels"), QStringLiteral("initUi"), QStringLiteral("initToolBar"),
                                QStringLiteral("createTabs"), QStringLiteral("first loadData"),
                                QStringLiteral("second loadData")};
    ASSERT_GE(log->size(), pageSteps.size() + 4);
    EXPECT_EQ(log->mid(0, pageSteps.size()), pageSteps);
    // The tabs load side by side; each builds itself after its own load.
    for (const QString& tab : {QStringLiteral("first"), QStringLiteral("second")})
        EXPECT_LT(log->indexOf(tab + QStringLiteral(" initModels")), log->indexOf(tab + QStringLiteral(" initUi")));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(page.first->applied.isEmpty());
    EXPECT_FALSE(page.second->applied.isEmpty());
    EXPECT_EQ(page.getTabs().size(), 2);
    EXPECT_EQ(page.findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(loads(), 3);
}

TEST_F(ScreenLifecycleTest, ADialogLoadsBuildsLocksAndSavesInOrder)
{
    KitAccessGroupsDialog dialog(service, log);
    QSignalSpy finished(dialog.carrierObject(), SIGNAL(initializationFinished()));

    dialog.initialize();
    ASSERT_TRUE(waitUntil([&] { return dialog.isInitialized(); }, 20000));
    EXPECT_EQ(*log, (QStringList{QStringLiteral("addLocks"), QStringLiteral("loadData"),
                                 QStringLiteral("applied ") + token(1), QStringLiteral("initModels"),
                                 QStringLiteral("initUi")}));
    EXPECT_EQ(finished.count(), 1);
    // The declared locks are taken while the dialog is open.
    ASSERT_TRUE(harness.server().waitForRequestCount(acquireMethod, 1, 20000));
    ASSERT_TRUE(waitUntil([&] { return dialog.getLockManager()->isLocked(); }, 20000));

    log->clear();
    dialog.buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }, 20000));
    EXPECT_EQ(*log, (QStringList{QStringLiteral("validate"), QStringLiteral("accepting"), QStringLiteral("persist")}));
    EXPECT_EQ(harness.server().callCount(saveMethod), 1);
    // Closing gives the locks back.
    EXPECT_TRUE(harness.server().waitForRequestCount(releaseMethod, 1, 20000));
    EXPECT_TRUE(harness.messages().isEmpty());
}

TEST_F(ScreenLifecycleTest, OkSendsNothingWhenTheValidationOrTheAcceptingStepRefuses)
{
    struct Case
    {
        const char* name;
        bool valid;
        bool accepting;
        QStringList steps;
    };
    const QList<Case> cases{
        {"invalid input", false, true, {QStringLiteral("validate")}},
        {"accepting refuses", true, false, {QStringLiteral("validate"), QStringLiteral("accepting")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitAccessGroupsDialog dialog(service, log);
        dialog.initialize();
        ASSERT_TRUE(waitUntil([&] { return dialog.isInitialized(); }, 20000));
        dialog.inputValid = c.valid;
        dialog.acceptingAnswer = c.accepting;
        log->clear();
        dialog.accept();
        EXPECT_EQ(*log, c.steps);
        EXPECT_TRUE(staysFalse([&] { return harness.server().callCount(saveMethod) > 0; }, 200));
        EXPECT_EQ(dialog.result(), 0);
    }
}

TEST_F(ScreenLifecycleTest, AnUnauthorizedDialogShowsOnlyCancelAndSavesNothing)
{
    KitAccessGroupsDialog dialog(service, log);
    dialog.setUnauthorized();
    dialog.initialize();
    ASSERT_TRUE(waitUntil([&] { return dialog.isInitialized(); }, 20000));

    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isHidden());
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Cancel)->isHidden());
    dialog.accept();
    EXPECT_TRUE(dialog.isReadOnly());
    EXPECT_TRUE(staysFalse([&] { return harness.server().callCount(saveMethod) > 0; }, 200));
    // Read-only, it takes no locks either.
    EXPECT_EQ(harness.server().callCount(acquireMethod), 0);
}

TEST_F(ScreenLifecycleTest, ADialogOpenedWithoutItsLocksNamesTheHoldersAndTurnsReadOnly)
{
    harness.server().setScenario(FakeServerScenario());
    answerLoads();
    harness.server().addAnswer(acquireMethod, FakeServerScenario::Answer::ok(false));
    harness.server().addAnswer(QStringLiteral("ResourceLockService/getConcurrentLockOwnerNames"),
                               FakeServerScenario::Answer::ok(QJsonArray{QJsonObject{
                                   {QStringLiteral("first"), QStringLiteral("Ann")}, {QStringLiteral("second"), QStringLiteral("pc1")}}}));
    KitAccessGroupsDialog dialog(service, log);
    dialog.initialize();

    ASSERT_TRUE(waitUntil([&] { return dialog.isReadOnly(); }, 20000));
    ASSERT_EQ(harness.messages().size(), 1);
    EXPECT_TRUE(harness.messages().first().text.contains(QStringLiteral("Ann (pc1)")));
    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isHidden());
}

TEST_F(ScreenLifecycleTest, ADockableWidgetBuildsItselfThenLoadsAndAsksItsHostToCloseIt)
{
    KitDockable dockable(harness.taskService(), service, log);
    QSignalSpy finished(dockable.carrierObject(), SIGNAL(initializationFinished()));
    QSignalSpy closeMe(dockable.carrierObject(), SIGNAL(closeMe()));

    dockable.initializeDocked();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(*log, (QStringList{QStringLiteral("initModels"), QStringLiteral("initUi"), QStringLiteral("loadData"),
                                 QStringLiteral("applied ") + token(1)}));

    bool mayLeave = false;
    dockable.registerLeaveBlocker([&] { return mayLeave; });
    dockable.closeMe();
    EXPECT_EQ(closeMe.count(), 0);
    mayLeave = true;
    dockable.closeMe();
    EXPECT_EQ(closeMe.count(), 1);
}

TEST_F(ScreenLifecycleTest, DoAfterSaveOrDiscardFollowsTheOperatorsAnswer)
{
    struct Case
    {
        const char* name;
        QMessageBox::StandardButton answer;
        bool result;
        bool actionRuns;
        int saves;
        int loadsAfter; // loads after the first one
    };
    const QList<Case> cases{
        {"cancel keeps the changes", QMessageBox::Cancel, false, false, 0, 0},
        {"discard reloads, then acts", QMessageBox::Discard, true, true, 0, 1},
        {"save sends, reloads, then acts", QMessageBox::Save, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.server().clearRequests();
        const int savesBefore = harness.server().callCount(saveMethod);
        KitTabPage page(harness.taskService(), service, log);
        page.initialize(orvane::db::SavedPage());
        ASSERT_TRUE(waitUntil([&] { return page.isInitialized(); }, 20000));
        const int loadsBefore = loads();
        page.notifyChanged();
        bool acted = false;
        harness.answerNextMessage(c.answer);

        EXPECT_EQ(page.doAfterSaveOrDiscard([&] { acted = true; }), c.result);
        EXPECT_TRUE(waitUntil([&] { return acted == c.actionRuns && loads() - loadsBefore >= c.loadsAfter * 3; }, 20000));
        EXPECT_EQ(harness.server().callCount(saveMethod) - savesBefore, c.saves);
        EXPECT_EQ(page.hasChanges(), !c.result);
    }
}
