#include "tests/libs/tasks/TaskTestFixture.h"

#include "libs/tasks/DelegateConnection.h"
#include "libs/tasks/IServiceMeta.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/tasks/QObjectDeleter.h"
#include "libs/tasks/ThreadHelper.h"

#include <QPointer>

using sqnd::common::DelegateConnection;
using sqnd::common::DispatchMethod;
using sqnd::common::ThreadHelper;

namespace taskhelperstest {
class ISampleService;
class SampleServiceMeta : public sqnd::common::details::IServiceMeta
{
public:
    static int alive;
    SampleServiceMeta() { ++alive; }
    ~SampleServiceMeta() override { --alive; }
};
int SampleServiceMeta::alive = 0;

class ISampleService : public sqnd::common::ITypedClientService<ISampleService, SampleServiceMeta>
{
};
} // namespace taskhelperstest

class TaskHelpersTest : public TaskTestFixture
{
};

TEST_F(TaskHelpersTest, TypedClientServiceOwnsItsCarrierAndNamesItsInterface)
{
    using namespace taskhelperstest;
    {
        ISampleService service;
        sqnd::common::IService& root = service;
        EXPECT_EQ(root.interfaceType(), std::type_index(typeid(ISampleService)));
        ASSERT_NE(service.meta(), nullptr);
        EXPECT_EQ(service.meta()->parent(), nullptr);
        EXPECT_EQ(SampleServiceMeta::alive, 1);
    }
    EXPECT_EQ(SampleServiceMeta::alive, 0);
}

TEST_F(TaskHelpersTest, DispatchToThreadRunsOnTheTargetThread)
{
    QThread* mainThread = QCoreApplication::instance()->thread();
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> ran{false};
    auto task = service->createTask([&](std::shared_ptr<sqnd::common::AsyncTask>) {
        ThreadHelper::dispatchToThread(
            mainThread,
            [&] {
                ranOnMain = QThread::currentThread() == mainThread;
                ran = true;
            },
            DispatchMethod::Queued);
    });
    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return ran.load(); }));
    EXPECT_TRUE(ranOnMain.load());

    // Queued even when already on that thread.
    bool later = false;
    ThreadHelper::dispatchToThread(mainThread, [&] { later = true; }, DispatchMethod::Queued);
    EXPECT_FALSE(later);
    ASSERT_TRUE(waitUntil([&] { return later; }));
}

TEST_F(TaskHelpersTest, QObjectDeleterLeavesParentedObjectsToTheirParent)
{
    QObject parent;
    QPointer<QObject> child = new QObject(&parent);
    QPointer<QObject> orphan = new QObject;
    {
        std::shared_ptr<QObject> a(child.data(), sqnd::common::QObjectDeleter());
        std::shared_ptr<QObject> b(orphan.data(), sqnd::common::QObjectDeleter());
    }
    // Deferred deletions run when control returns to an event loop; the test loop has none.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return orphan.isNull();
    }));
    EXPECT_FALSE(child.isNull());
}

TEST_F(TaskHelpersTest, DelegateConnectionCopiesShareOneAttachment)
{
    int disconnects = 0;
    DelegateConnection empty;
    DelegateConnection connection([&] { ++disconnects; });
    DelegateConnection copy = connection;
    EXPECT_FALSE(empty.isConnected());
    EXPECT_TRUE(copy == connection);
    EXPECT_TRUE(copy != empty);
    EXPECT_TRUE(copy.disconnect());
    EXPECT_FALSE(connection.isConnected());
    EXPECT_FALSE(connection.disconnect());
    EXPECT_EQ(disconnects, 1);
}
