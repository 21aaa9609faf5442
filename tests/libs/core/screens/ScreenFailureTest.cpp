// Failed loads and saves, numbered reloads, pushes during edits and screens that go while
// their load is in flight.
#include "tests/libs/core/screens/ScreenKitFixture.h"

#include <QPushButton>

using namespace kit_screens;
using orvane::test::FakeServerScenario;
using orvane::test::staysFalse;
using orvane::test::waitUntil;

namespace {

class ScreenFailureTest : public ScreenKitFixture
{
protected:
    // A page without tabs, initialized with the first load.
    std::unique_ptr<KitTabPage> loadedPage()
    {
        auto page = std::make_unique<KitTabPage>(harness.taskService(), service, log);
        page->withTabs = false;
        page->initialize(orvane::db::SavedPage());
        EXPECT_TRUE(waitUntil([&] { return page->isInitialized(); }, 20000));
        return page;
    }
};

} // namespace

TEST_F(ScreenFailureTest, AFailedLoadShowsOneMessageAndTheScreenCanLoadAgain)
{
    struct Case
    {
        const char* name;
        FakeServerScenario::Answer failure;
        QString message;
    };
    const QList<Case> cases{
        {"server error", FakeServerScenario::Answer::failure(5, QStringLiteral("Database offline")),
         QStringLiteral("Database offline")},
        {"no envelope", FakeServerScenario::Answer::httpStatus(500),
         QStringLiteral("An error occurred while communicating with the server.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int shownBefore = harness.messages().size();
        auto failed = std::make_shared<bool>(false);
        const Case copy = c;
        harness.server().setResponder(loadMethod, [failed, copy](const orvane::test::FakeServer::Request&) {
            if (!*failed) {
                *failed = true;
                return copy.failure;
            }
            return loadAnswer(7);
        });
        KitTabPage page(harness.taskService(), service, log);
        page.withTabs = false;
        page.initialize(orvane::db::SavedPage());

        ASSERT_TRUE(waitUntil([&] { return harness.messages().size() > shownBefore; }, 20000));
        EXPECT_TRUE(staysFalse([&] { return harness.messages().size() > shownBefore + 1; }, 300));
        EXPECT_EQ(harness.messages().last().text, c.message);
        EXPECT_FALSE(page.isInitialized());
        EXPECT_FALSE(page.isReloading());

        page.revert();
        ASSERT_TRUE(waitUntil([&] { return page.isInitialized(); }, 20000));
        EXPECT_EQ(page.applied, token(7));
        EXPECT_EQ(harness.messages().size(), shownBefore + 1);
    }
}

TEST_F(ScreenFailureTest, ARevertSendsASecondLoadAndAppliesIt)
{
    auto page = loadedPage();
    page->notifyChanged();
    page->revert();
    ASSERT_TRUE(waitUntil([&] { return page->applied == token(2); }, 20000));
    EXPECT_EQ(loads(), 2);
    EXPECT_FALSE(page->hasChanges());
}

TEST_F(ScreenFailureTest, TwoRefreshesInOneTurnSendTwoRequestsAndOnlyTheNewerResultIsApplied)
{
    // The older reload (the 2nd load) answers last.
    answerLoads([](int n) { return n == 2 ? 600 : 0; });
    auto page = loadedPage();
    page->refresh();
    page->refresh();
    ASSERT_TRUE(harness.server().waitForRequestCount(loadMethod, 3, 20000));
    ASSERT_TRUE(waitUntil([&] { return page->applied == token(3); }, 20000));
    // The superseded answer arrives later and is dropped.
    EXPECT_TRUE(staysFalse([&] { return page->applied != token(3); }, 1200));
    EXPECT_EQ(page->applyCount, 2);
    EXPECT_FALSE(page->isReloading());
}

TEST_F(ScreenFailureTest, AFailedSaveKeepsTheEditsReleasesTheLocksAndCanBeRetried)
{
    harness.server().setScenario(FakeServerScenario());
    answerLoads();
    harness.server().addAnswer(acquireMethod, FakeServerScenario::Answer::ok(true));
    harness.server().addAnswer(releaseMethod, FakeServerScenario::Answer::ok());
    auto saves = std::make_shared<std::atomic<int>>(0);
    harness.server().setResponder(saveMethod, [saves](const orvane::test::FakeServer::Request&) {
        return ++*saves == 1 ? FakeServerScenario::Answer::failure(9, QStringLiteral("Disk full"))
                             : FakeServerScenario::Answer::ok();
    });
    KitAccessGroupsDialog dialog(service, log);
    dialog.initialize();
    ASSERT_TRUE(waitUntil([&] { return dialog.getLockManager()->isLocked(); }, 20000));
    dialog.notifyChanged();

    dialog.accept();
    ASSERT_TRUE(waitUntil([&] { return !harness.messages().isEmpty(); }, 20000));
    EXPECT_EQ(harness.messageTexts(), QStringList{QStringLiteral("Disk full")});
    EXPECT_TRUE(dialog.hasChanges());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(dialog.isSaving());
    ASSERT_TRUE(harness.server().waitForRequestCount(releaseMethod, 1, 20000));
    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());

    // The retry takes the locks again before it sends the change set once more.
    dialog.accept();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }, 20000));
    EXPECT_EQ(harness.server().callCount(acquireMethod), 2);
    EXPECT_EQ(harness.server().callCount(saveMethod), 2);
    EXPECT_FALSE(dialog.hasChanges());
}

TEST_F(ScreenFailureTest, APushDuringAnOpenEditorReloadsOnceAfterTheCommit)
{
    auto page = loadedPage();
    page->setEditing(true);
    page->notifyChanged();
    page->reloadOnPush();
    page->reloadOnPush();
    EXPECT_TRUE(staysFalse([&] { return loads() > 1; }, 300));

    // The commit saves and then reloads once; the deferred pushes add nothing.
    page->setEditing(false);
    EXPECT_TRUE(page->save());
    ASSERT_TRUE(waitUntil([&] { return loads() == 2 && !page->isReloading(); }, 20000));
    EXPECT_TRUE(staysFalse([&] { return loads() > 2; }, 500));
    EXPECT_EQ(page->applied, token(2));
}

TEST_F(ScreenFailureTest, AnEditorClosedWithoutChangesRunsTheDeferredReloadOnce)
{
    auto page = loadedPage();
    page->setEditing(true);
    page->reloadOnPush();
    page->reloadOnPush();
    EXPECT_TRUE(staysFalse([&] { return loads() > 1; }, 300));
    page->setEditing(false);
    ASSERT_TRUE(waitUntil([&] { return page->applied == token(2); }, 20000));
    EXPECT_TRUE(staysFalse([&] { return loads() > 2; }, 500));
}

TEST_F(ScreenFailureTest, PushesDuringARunningReloadGiveOneMoreReloadAfterIt)
{
    answerLoads([](int n) { return n == 2 ? 500 : 0; });
    auto page = loadedPage();
    page->reloadOnPush(); // idle: reloads at once
    ASSERT_TRUE(harness.server().waitForRequestCount(loadMethod, 2, 20000));
    page->reloadOnPush();
    page->reloadOnPush();
    ASSERT_TRUE(waitUntil([&] { return page->applied == token(3); }, 20000));
    EXPECT_TRUE(staysFalse([&] { return loads() > 3; }, 500));
}

TEST_F(ScreenFailureTest, AScreenDeletedWhileItsLoadIsInFlightIsNeverCalledBack)
{
    answerLoads([](int) { return 400; });
    {
        auto page = std::make_unique<KitTabPage>(harness.taskService(), service, log);
        page->initialize(orvane::db::SavedPage());
        ASSERT_TRUE(harness.server().waitForRequestCount(loadMethod, 1, 20000));
    }
    {
        auto dialog = std::make_unique<KitAccessGroupsDialog>(service, log);
        dialog->initialize();
        ASSERT_TRUE(harness.server().waitForRequestCount(loadMethod, 2, 20000));
    }
    // The answers still arrive; nothing of either screen runs any more.
    EXPECT_TRUE(staysFalse([&] { return log->filter(QStringLiteral("applied")).size() > 0; }, 1000));
    EXPECT_FALSE(log->contains(QStringLiteral("initModels")));
    EXPECT_TRUE(harness.messages().isEmpty());
}
