#include "tests/support/LogCapture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

namespace orvane::test {

namespace {
std::atomic<LogCapture*> g_activeLogCapture{nullptr};
QMutex g_logCaptureInstallMutex;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_logCaptureInstallMutex);
    m_outer = g_activeLogCapture.load();
    g_activeLogCapture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&g_logCaptureInstallMutex);
    qInstallMessageHandler(m_previous);
    g_activeLogCapture = m_outer;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogCapture* capture = g_activeLogCapture.load();
    if (!capture)
        return;
    {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_entries.append({type, QString::fromLatin1(context.category ? context.category : ""), message});
    }
    // Only show what tests ask for: set ORVANE_TEST_LOG=1 to see every line.
    if (capture->m_previous && qEnvironmentVariableIsSet("ORVANE_TEST_LOG"))
        capture->m_previous(type, context, message);
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

QStringList LogCapture::messages() const
{
    QStringList result;
    for (const Entry& e : entries())
        result << e.message;
    return result;
}

bool LogCapture::contains(const QString& text) const
{
    return count(text) > 0;
}

bool LogCapture::contains(QtMsgType type, const QString& text) const
{
    for (const Entry& e : entries()) {
        if (e.type == type && e.message.contains(text))
            return true;
    }
    return false;
}

int LogCapture::count(const QString& text) const
{
    int n = 0;
    for (const Entry& e : entries()) {
        if (e.message.contains(text))
            ++n;
    }
    return n;
}

bool LogCapture::waitFor(const QString& text, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!contains(text)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

} // namespace orvane::test
