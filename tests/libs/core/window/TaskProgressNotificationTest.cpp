// The side-bar notice tells how many background tasks run and what those that asked for it say.
#include "libs/core/session/TaskRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/window/TaskProgressNotification.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "tests/support/WaitUntil.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using orvane::client::TaskProgressNotification;
using orvane::client::core::MessageBoxPresenter;
using orvane::client::core::TaskRegistry;

TEST(TaskProgressNotificationTest, ShowsTheRunningTextsOfTasksThatAskForIt)
{
    MessageBoxPresenter::setHandler([](const MessageBoxPresenter::Request&) { return MessageBoxPresenter::Answer(); });
    auto service = std::make_shared<sqnd::common::AsyncTaskService>();
    auto registry = std::make_shared<TaskRegistry>();
    TaskProgressNotification notice(registry);
    auto* label = notice.findChild<QLabel*>();
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(notice.isHidden());

    std::atomic<bool> release{false};
    const auto waiting = [&](std::shared_ptr<sqnd::common::AsyncTask>) {
        while (!release)
            QThread::msleep(5);
    };
    registry->registerTask(service->createTask(waiting), QStringLiteral("Import: <users>.csv"), QString(), QString(),
                           QStringLiteral("Operators are being imported."), {}, true, true, std::nullopt);
    registry->registerTask(service->createTask(waiting), QStringLiteral("Quiet"), QString(), QString(),
                           QStringLiteral("Not shown."), {}, false, true, std::nullopt);
    EXPECT_FALSE(notice.isHidden());
    EXPECT_EQ(QStringLiteral("2 background task(s) running\nImport: <users>.csv: Operators are being imported."),
              label->text());

    release = true;
    EXPECT_TRUE(orvane::test::waitUntil([&] { return notice.isHidden(); }, 10000));
    service->shutdown(2000);
    MessageBoxPresenter::setHandler({});
}

} // namespace
