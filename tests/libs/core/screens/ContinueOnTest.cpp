#include "libs/core/screens/continueOn.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using orvane::client::core::continueOn;

class Receiver : public QTimer
{
public:
    QList<int> received;
    void take(int value) { received.append(value); }
};

TEST(ContinueOnTest, CallsTheReceiverOnlyWhileItLives)
{
    auto* receiver = new Receiver();
    std::function<void(int)> member = continueOn(receiver, &Receiver::take);
    std::function<void(int)> callable = continueOn(receiver, [](Receiver* self, int value) { self->take(-value); });
    member(1);
    callable(2);
    EXPECT_EQ((QList<int>{1, -2}), receiver->received);

    delete receiver;
    member(3); // would write into freed memory
    callable(4);
}

} // namespace
