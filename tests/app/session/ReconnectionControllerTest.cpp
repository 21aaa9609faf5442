#include "app/session/ReconnectionController.h"
#include "tests/support/LogCapture.h"


#include <gtest/gtest.h>

namespace reconnectiontest {

using orvane::client::ReconnectionController;
using orvane::test::LogCapture;

// The cycle's bookkeeping without a server: nothing answers, so no cycle ends by itself.
class ReconnectionControllerTest : public ::testing::Test
{
protected:
    ReconnectionControllerTest()
    {
        ReconnectionController::Services services;
        services.sessionActive = [this] { return inSession; };
        controller = std::make_unique<ReconnectionController>(std::move(services));
    }

    // Counts the emissions of one signal of the controller.
    template <typename Signal>
    std::shared_ptr<int> count(Signal signal)
    {
        auto emitted = std::make_shared<int>(0);
        QObject::connect(controller.get(), signal, [emitted] { ++*emitted; });
        return emitted;
    }

    bool inSession = true;
    std::unique_ptr<ReconnectionController> controller;
};

TEST_F(ReconnectionControllerTest, ALostChannelReportedTwiceStartsOneCycle)
{
    LogCapture log;
    const auto heartbeatLost = count(&ReconnectionController::serverHeartbeatLost);
    controller->tryToReconnect();
    controller->tryToReconnect();
    EXPECT_EQ(*heartbeatLost, 1);
    EXPECT_EQ(log.count(QStringLiteral("Reconnecting to signal server...")), 1);
    EXPECT_TRUE(controller->isCycleRunning());
    EXPECT_EQ(controller->interval(), 5000);
    EXPECT_EQ(controller->timeout(), 300000);

    // Leaving the waiting state ends the cycle; the next loss starts a new one.
    controller->cleanUpReconnect();
    EXPECT_FALSE(controller->isCycleRunning());
    controller->tryToReconnect();
    EXPECT_EQ(*heartbeatLost, 2);
    controller->cleanUpReconnect();
}

TEST_F(ReconnectionControllerTest, OutsideASessionNoCycleStarts)
{
    inSession = false;
    const auto heartbeatLost = count(&ReconnectionController::serverHeartbeatLost);
    controller->tryToReconnect();
    EXPECT_EQ(*heartbeatLost, 0);
    EXPECT_FALSE(controller->isCycleRunning());

    inSession = true;
    controller->tryToReconnect();
    EXPECT_EQ(*heartbeatLost, 1) << "a refused start leaves no flag behind";
    controller->cleanUpReconnect();
}

TEST_F(ReconnectionControllerTest, SwitchedOffItNeverStartsAgain)
{
    LogCapture log;
    const auto reconnected = count(&ReconnectionController::serverReconnected);
    const auto heartbeatLost = count(&ReconnectionController::serverHeartbeatLost);
    controller->turnOffReconnect();
    EXPECT_EQ(*reconnected, 1);
    controller->tryToReconnect();
    controller->tryToReconnect();
    EXPECT_EQ(*heartbeatLost, 0);
    EXPECT_EQ(log.count(QStringLiteral("We would reconnect but it is turned off")), 1);
}

} // namespace reconnectiontest
