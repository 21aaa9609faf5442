#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::test {

// What the fake server answers: per "Service/method" a queue of scripted
// answers, used in order; the last one repeats once the queue is exhausted
// (or the fallback answers, when repeatLast is off). Conditional answers come
// before the queue: the first whose condition the request meets answers it and
// uses up nothing. Plain value type: build it, hand a copy to
// FakeServer::setScenario. The pushes it lists are sent by a FakeServerPusher.
class FakeServerScenario
{
public:
    // One scripted HTTP answer. The body is sent as it stands, with
    // "Content-Type: application/json" and a Content-Length.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        // Close the connection instead of answering (after the delay).
        bool drop = false;

        // Any JSON object as the body, e.g. {"code":0,"message":"","data":...}.
        static Answer envelope(const QJsonObject& envelope);
        // {"code":0,"message":"","data":data}
        static Answer ok(const QJsonValue& data = QJsonValue(QJsonValue::Null));
        // {"code":code,"message":message}
        static Answer failure(int code, const QString& message);
        // Bytes as they stand (malformed JSON, arrays, empty bodies...).
        static Answer raw(const QByteArray& body, int status = 200);
        // A status with a small JSON error body.
        static Answer httpStatus(int status);
        static Answer dropConnection();

        Answer withDelay(int ms) const;
        Answer withStatus(int httpStatus) const;
    };

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // What a request must carry: each named top-level body member with exactly this JSON value,
    // each named header with exactly this value (header names case-insensitive).
    struct Condition
    {
        QJsonObject body;
        Headers headers;

        bool matches(const QByteArray& requestBody, const Headers& requestHeaders) const;
    };

    // A frame sent afterMs after the pusher starts and then every everyMs (0: once): a signal to
    // every client, or a callback frame for each callback that requests of callbackOf (meeting
    // callbackWhen) registered and that no "_removeCallback" of that service withdrew.
    struct Push
    {
        int afterMs = 0;
        int everyMs = 0;
        // {"signalName": ..., "params": ...[, "typeInfo": ...][, "service": ...]}; empty for a callback push.
        QJsonObject signal;
        QString callbackOf;
        Condition callbackWhen;
        QJsonValue params = QJsonValue(QJsonValue::Undefined);
        QString typeInfo;
    };

    FakeServerScenario();

    // Appends to the queue of "Service/method".
    FakeServerScenario& add(const QString& serviceMethod, const Answer& answer);
    FakeServerScenario& set(const QString& serviceMethod, const QList<Answer>& answers);
    QList<Answer> answers(const QString& serviceMethod) const;
    QStringList methods() const;
    // Answers only requests that meet the condition, before the queue.
    FakeServerScenario& addWhen(const QString& serviceMethod, const Condition& condition, const Answer& answer);
    // The first conditional answer of the method that the request meets.
    std::optional<Answer> conditionalAnswer(const QString& serviceMethod, const QByteArray& body, const Headers& headers) const;

    FakeServerScenario& addPush(const Push& push);
    QList<Push> pushes() const { return m_pushes; }

    // Answer to GET /api/version; default {"version":"1.0.0"}.
    FakeServerScenario& setVersion(const QString& versionText);
    FakeServerScenario& setVersionAnswer(const Answer& answer);
    Answer versionAnswer() const { return m_version; }

    // Answer for methods without a queue (and for exhausted queues when
    // repeatLast is off); default 404 with a JSON error body.
    FakeServerScenario& setFallback(const Answer& answer);
    // Empty unless setFallback was called.
    std::optional<Answer> fallback() const { return m_fallback; }
    FakeServerScenario& setRepeatLast(bool repeat);
    bool repeatLast() const { return m_repeatLast; }

    // The answer to the callIndex-th call (0-based) of a method.
    Answer answerFor(const QString& serviceMethod, int callIndex) const;

    // The file format is described in docs/wire.md. Throws std::runtime_error
    // naming the file and the fault.
    static FakeServerScenario fromJson(const QByteArray& json);
    static FakeServerScenario fromFile(const QString& path);
    // A file, or a folder whose "*.json" files are merged in name order: their answers of one
    // method join in that order, their pushes too; version, fallback and repeatLast may each
    // come from one file only.
    static FakeServerScenario fromPath(const QString& path);

private:
    QHash<QString, QList<Answer>> m_answers;
    QHash<QString, QList<QPair<Condition, Answer>>> m_conditional;
    QList<Push> m_pushes;
    Answer m_version;
    std::optional<Answer> m_fallback;
    bool m_repeatLast = true;
};

} // namespace orvane::test
