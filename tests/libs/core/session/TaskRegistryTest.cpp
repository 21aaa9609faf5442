// Background tasks handed to the session's registry: it runs them, counts them and tells the
// operator how they went, offering the open-file actions after a success.
#include "libs/core/session/TaskRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "tests/support/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace orvane::client::core;
using orvane::test::waitUntil;

class TaskRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
            boxes.append(request);
            MessageBoxPresenter::Answer answer;
            answer.customButton = pressedButton;
            return answer;
        });
    }

    void TearDown() override
    {
        MessageBoxPresenter::setHandler({});
        service->shutdown(2000);
    }

    std::shared_ptr<sqnd::common::AsyncTaskService> service = std::make_shared<sqnd::common::AsyncTaskService>();
    TaskRegistry registry;
    QList<MessageBoxPresenter::Request> boxes;
    int pressedButton = -1;
};

TEST_F(TaskRegistryTest, ARegisteredTaskRunsAndItsSuccessOffersTheActions)
{
    QSignalSpy counts(registry.meta(), &details::ITaskRegistryMeta::runningTasksChanged);
    std::atomic<bool> release{false};
    auto task = service->createTask([&](std::shared_ptr<sqnd::common::AsyncTask>) {
        while (!release)
            QThread::msleep(5);
    });
    int opened = 0;
    const auto openReport = std::make_shared<TaskAction>(QStringLiteral("Open file"), [&] { ++opened; });
    const auto nothing = TaskAction::openFileLocationAction(QString()); // nothing to run: no button
    pressedButton = 0;

    const auto entry = registry.registerTask(task, QStringLiteral("Export: users"), QStringLiteral("Export finished."),
                                             QStringLiteral("Export failed."), QStringLiteral("Exporting..."),
                                             {openReport, nothing}, true, true, -10);
    EXPECT_NE(sqnd::common::AsyncTask::Created, task->getState()); // the registry started it
    EXPECT_EQ(1, registry.getRunningTaskCount());
    EXPECT_EQ(TaskEntry::State::Running, entry->getState());
    EXPECT_EQ(QStringLiteral("Exporting..."), entry->getStateText());
    EXPECT_EQ(entry, registry.getTasks().value(entry->getKey()));

    release = true;
    ASSERT_TRUE(waitUntil([&] { return boxes.size() == 1; }, 10000));
    EXPECT_EQ(TaskEntry::State::Succeeded, entry->getState());
    EXPECT_EQ(0, registry.getRunningTaskCount());
    EXPECT_EQ(QStringLiteral("Export finished."), boxes.first().text);
    ASSERT_EQ(2, boxes.first().customButtons.size());
    EXPECT_EQ(QStringLiteral("Open file"), boxes.first().customButtons.first().first);
    EXPECT_EQ(1, opened);
    ASSERT_GE(counts.size(), 2);
    EXPECT_EQ(1, counts.first().first().toInt());
    EXPECT_EQ(0, counts.last().first().toInt());
}

TEST_F(TaskRegistryTest, AFailureIsToldWithItsTextOrTheErrorAndQuietTasksTellNothing)
{
    struct Case
    {
        QString failureText;
        bool showOutcome;
        QString shown; // empty: no box
    };
    const Case cases[] = {
        {QStringLiteral("Initialization failed."), true, QStringLiteral("Initialization failed.")},
        {QString(), true, QStringLiteral("controller offline")},
        {QStringLiteral("Initialization failed."), false, QString()},
    };
    for (const Case& c : cases) {
        boxes.clear();
        auto task = service->createTask(
            [](std::shared_ptr<sqnd::common::AsyncTask>) { throw std::runtime_error("controller offline"); });
        const auto entry = registry.registerTask(task, QStringLiteral("Initialize terminal: 7"), QString(),
                                                 c.failureText, QString(), {}, true, c.showOutcome, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return entry->getState() == TaskEntry::State::Failed; }, 10000));
        EXPECT_EQ(QStringLiteral("controller offline"), entry->getError());
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(orvane::test::staysFalse([&] { return !boxes.isEmpty(); }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return boxes.size() == 1; }, 10000));
            EXPECT_EQ(c.shown, boxes.first().text);
            EXPECT_EQ(QMessageBox::Warning, boxes.first().icon);
        }
    }
    EXPECT_THROW(registry.registerTask(nullptr, QString(), QString(), QString(), QString(), {}, true, true, std::nullopt),
                 std::invalid_argument);
}

TEST_F(TaskRegistryTest, ATaskThatEndedBeforeItWasHandedOverIsRecordedAsItEnded)
{
    auto task = service->createNoOpTask();
    task->runSync();
    const auto entry = registry.registerTask(task, QStringLiteral("Import: a.csv"), QStringLiteral("Imported."),
                                             QString(), QString(), {}, true, true, std::nullopt);
    EXPECT_EQ(TaskEntry::State::Succeeded, entry->getState());
    EXPECT_EQ(0, registry.getRunningTaskCount());
    ASSERT_TRUE(waitUntil([&] { return boxes.size() == 1; }, 10000));
    EXPECT_TRUE(boxes.first().customButtons.isEmpty()); // no actions: a plain box
}

TEST(TaskActionTest, OpenFileActionsOpenOnlyLocalPaths)
{
    const auto file = TaskAction::openFileAction(QStringLiteral("/tmp/reports/users.xlsx"));
    EXPECT_EQ(QUrl(QStringLiteral("file:///tmp/reports/users.xlsx")), file->getUrl());
    EXPECT_TRUE(static_cast<bool>(file->getAction()));
    const auto folder = TaskAction::openFileLocationAction(QStringLiteral("/tmp/reports/users.xlsx"));
    EXPECT_EQ(QUrl(QStringLiteral("file:///tmp/reports")), folder->getUrl());
    // A text that looks like an address stays a local file name.
    const auto odd = TaskAction::openFileAction(QStringLiteral("/tmp/http://example.com"));
    EXPECT_TRUE(odd->getUrl().isLocalFile());
    EXPECT_FALSE(static_cast<bool>(TaskAction::openFileAction(QString())->getAction()));
}

} // namespace
