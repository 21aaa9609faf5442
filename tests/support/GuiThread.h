#pragma once

#include <QCoreApplication>
#include <QThread>

namespace orvane::test {

// Whether the caller runs on the application's (GUI) thread.
inline bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace orvane::test
