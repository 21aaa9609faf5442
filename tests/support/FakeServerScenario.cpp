#include "tests/support/FakeServerScenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <stdexcept>

namespace orvane::test {

namespace fake_scenario_detail {

QByteArray compactJson(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare scalar: wrap it in an array and cut the brackets off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw std::runtime_error(QStringLiteral("Fake server scenario %1: %2").arg(where, what).toStdString());
}

int readInt(const QJsonObject& object, const QString& key, int fallback, const QString& where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt()))
        fail(where, QStringLiteral("\"%1\" must be an integer").arg(key));
    return value.toInt();
}

FakeServerScenario::Answer readAnswer(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(where, QStringLiteral("an answer must be a JSON object"));
    const QJsonObject object = value.toObject();
    static const QSet<QString> known{QStringLiteral("status"), QStringLiteral("delayMs"), QStringLiteral("drop"),
                                     QStringLiteral("envelope"), QStringLiteral("raw")};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            fail(where, QStringLiteral("unknown member \"%1\"").arg(it.key()));
    }
    if (object.contains(QStringLiteral("envelope")) && object.contains(QStringLiteral("raw")))
        fail(where, QStringLiteral("give either \"envelope\" or \"raw\", not both"));

    FakeServerScenario::Answer answer;
    answer.status = readInt(object, QStringLiteral("status"), 200, where);
    answer.delayMs = readInt(object, QStringLiteral("delayMs"), 0, where);
    if (answer.status < 100 || answer.status > 999)
        fail(where, QStringLiteral("\"status\" must lie between 100 and 999"));
    if (answer.delayMs < 0)
        fail(where, QStringLiteral("\"delayMs\" must not be negative"));
    const QJsonValue drop = object.value(QStringLiteral("drop"));
    if (!drop.isUndefined() && !drop.isBool())
        fail(where, QStringLiteral("\"drop\" must be true or false"));
    answer.drop = drop.toBool(false);
    if (object.contains(QStringLiteral("envelope")))
        answer.body = compactJson(object.value(QStringLiteral("envelope")));
    if (object.contains(QStringLiteral("raw"))) {
        const QJsonValue raw = object.value(QStringLiteral("raw"));
        if (!raw.isString())
            fail(where, QStringLiteral("\"raw\" must be a string"));
        answer.body = raw.toString().toUtf8();
    }
    return answer;
}

QByteArray jsonErrorBody(const QString& text)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact);
}

} // namespace fake_scenario_detail

using Answer = FakeServerScenario::Answer;

Answer Answer::envelope(const QJsonObject& envelope)
{
    return raw(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
}

Answer Answer::ok(const QJsonValue& data)
{
    return envelope(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("message"), QString()}, {QStringLiteral("data"), data}});
}

Answer Answer::failure(int code, const QString& message)
{
    return envelope(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
}

Answer Answer::raw(const QByteArray& body, int status)
{
    Answer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

Answer Answer::httpStatus(int status)
{
    return raw(fake_scenario_detail::jsonErrorBody(QStringLiteral("HTTP status %1").arg(status)), status);
}

Answer Answer::dropConnection()
{
    Answer answer;
    answer.drop = true;
    return answer;
}

Answer Answer::withDelay(int ms) const
{
    Answer copy = *this;
    copy.delayMs = ms;
    return copy;
}

Answer Answer::withStatus(int httpStatus) const
{
    Answer copy = *this;
    copy.status = httpStatus;
    return copy;
}

FakeServerScenario::FakeServerScenario()
{
    setVersion(QStringLiteral("1.0.0"));
}

FakeServerScenario& FakeServerScenario::add(const QString& serviceMethod, const Answer& answer)
{
    m_answers[serviceMethod].append(answer);
    return *this;
}

FakeServerScenario& FakeServerScenario::set(const QString& serviceMethod, const QList<Answer>& answers)
{
    if (answers.isEmpty())
        m_answers.remove(serviceMethod);
    else
        m_answers.insert(serviceMethod, answers);
    return *this;
}

QList<Answer> FakeServerScenario::answers(const QString& serviceMethod) const
{
    return m_answers.value(serviceMethod);
}

QStringList FakeServerScenario::methods() const
{
    QStringList keys = m_answers.keys();
    keys.sort();
    return keys;
}

FakeServerScenario& FakeServerScenario::setVersion(const QString& versionText)
{
    return setVersionAnswer(Answer::envelope(QJsonObject{{QStringLiteral("version"), versionText}}));
}

FakeServerScenario& FakeServerScenario::setVersionAnswer(const Answer& answer)
{
    m_version = answer;
    return *this;
}

FakeServerScenario& FakeServerScenario::setFallback(const Answer& answer)
{
    m_fallback = answer;
    return *this;
}

FakeServerScenario& FakeServerScenario::setRepeatLast(bool repeat)
{
    m_repeatLast = repeat;
    return *this;
}

Answer FakeServerScenario::answerFor(const QString& serviceMethod, int callIndex) const
{
    const auto it = m_answers.constFind(serviceMethod);
    if (it != m_answers.constEnd() && !it->isEmpty()) {
        if (callIndex < it->size())
            return it->at(callIndex);
        if (m_repeatLast)
            return it->last();
    }
    if (m_fallback)
        return *m_fallback;
    return Answer::raw(fake_scenario_detail::jsonErrorBody(QStringLiteral("No scripted answer for ") + serviceMethod), 404);
}

FakeServerScenario FakeServerScenario::fromJson(const QByteArray& json)
{
    using namespace fake_scenario_detail;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("(root)"), QStringLiteral("bad JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        fail(QStringLiteral("(root)"), QStringLiteral("the root must be a JSON object"));
    const QJsonObject root = document.object();
    static const QSet<QString> known{QStringLiteral("version"), QStringLiteral("fallback"), QStringLiteral("repeatLast"),
                                     QStringLiteral("answers")};
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!known.contains(it.key()))
            fail(QStringLiteral("(root)"), QStringLiteral("unknown member \"%1\"").arg(it.key()));
    }

    FakeServerScenario scenario;
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (version.isString())
        scenario.setVersion(version.toString());
    else if (version.isObject())
        scenario.setVersionAnswer(readAnswer(version, QStringLiteral("version")));
    else if (!version.isUndefined())
        fail(QStringLiteral("version"), QStringLiteral("must be a version text or an answer object"));

    if (root.contains(QStringLiteral("fallback")))
        scenario.setFallback(readAnswer(root.value(QStringLiteral("fallback")), QStringLiteral("fallback")));

    const QJsonValue repeatLast = root.value(QStringLiteral("repeatLast"));
    if (!repeatLast.isUndefined() && !repeatLast.isBool())
        fail(QStringLiteral("repeatLast"), QStringLiteral("must be true or false"));
    scenario.setRepeatLast(repeatLast.toBool(true));

    const QJsonValue answers = root.value(QStringLiteral("answers"));
    if (!answers.isUndefined() && !answers.isObject())
        fail(QStringLiteral("answers"), QStringLiteral("must be an object keyed by \"Service/method\""));
    const QJsonObject byMethod = answers.toObject();
    for (auto it = byMethod.begin(); it != byMethod.end(); ++it) {
        const QString key = it.key();
        const QStringList parts = key.split(QLatin1Char('/'));
        if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            fail(key, QStringLiteral("keys must read \"Service/method\""));
        if (it.value().isArray()) {
            const QJsonArray list = it.value().toArray();
            for (int i = 0; i < list.size(); ++i)
                scenario.add(key, readAnswer(list.at(i), QStringLiteral("%1[%2]").arg(key).arg(i)));
        } else {
            scenario.add(key, readAnswer(it.value(), key));
        }
    }
    return scenario;
}

FakeServerScenario FakeServerScenario::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fake_scenario_detail::fail(path, QStringLiteral("cannot be read: ") + file.errorString());
    try {
        return fromJson(file.readAll());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

} // namespace orvane::test
