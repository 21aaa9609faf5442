#pragma once

#include "libs/common/CallbackHolder.h"
#include "tests/support/GuiThread.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <functional>

namespace callback_test {

// Waits for the condition while the GUI thread keeps processing its events.
using orvane::test::waitUntil;

using orvane::test::onGuiThread;

// A holder whose callbacks run in the GUI thread.
class TestHolder : public orvane::common::CallbackHolder
{
public:
    QObject* provideContext() override { return &context; }
    using CallbackHolder::cleanupCallbacks;

    QObject context;
};

} // namespace callback_test
