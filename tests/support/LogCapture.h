#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace orvane::test {

// Captures Qt log messages while alive, so tests can assert on the system's log texts.
// Messages from any thread are recorded; the previous handler still receives them.
class LogCapture
{
public:
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const;
    QStringList messages() const;
    // True when some message contains the text (and has the type, when given).
    bool contains(const QString& text) const;
    bool contains(QtMsgType type, const QString& text) const;
    int count(const QString& text) const;
    // Waits, processing events, until a message containing the text arrives.
    bool waitFor(const QString& text, int timeoutMs = 5000) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
    LogCapture* m_outer = nullptr;
};

} // namespace orvane::test
