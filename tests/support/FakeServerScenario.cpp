#include "tests/support/FakeServerScenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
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

void refuseUnknownMembers(const QJsonObject& object, const QSet<QString>& known, const QString& where)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            fail(where, QStringLiteral("unknown member \"%1\"").arg(it.key()));
    }
}

QString readString(const QJsonObject& object, const QString& key, const QString& where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        fail(where, QStringLiteral("\"%1\" must be a string").arg(key));
    return value.toString();
}

void checkServiceMethod(const QString& key, const QString& where)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        fail(where, QStringLiteral("\"%1\" must read \"Service/method\"").arg(key));
}

FakeServerScenario::Condition readCondition(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(where, QStringLiteral("\"when\" must be a JSON object"));
    const QJsonObject object = value.toObject();
    refuseUnknownMembers(object, {QStringLiteral("body"), QStringLiteral("headers")}, where);
    FakeServerScenario::Condition condition;
    const QJsonValue body = object.value(QStringLiteral("body"));
    if (!body.isUndefined() && !body.isObject())
        fail(where, QStringLiteral("\"when\".\"body\" must be an object of body members"));
    condition.body = body.toObject();
    const QJsonValue headers = object.value(QStringLiteral("headers"));
    if (!headers.isUndefined() && !headers.isObject())
        fail(where, QStringLiteral("\"when\".\"headers\" must be an object of header texts"));
    const QJsonObject headerObject = headers.toObject();
    for (auto it = headerObject.begin(); it != headerObject.end(); ++it) {
        if (!it.value().isString())
            fail(where, QStringLiteral("header \"%1\" must be a text").arg(it.key()));
        condition.headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
    }
    if (condition.body.isEmpty() && condition.headers.isEmpty())
        fail(where, QStringLiteral("\"when\" must name a body member or a header"));
    return condition;
}

// An answer object; "when" is understood only where a condition may stand (condition non-null).
FakeServerScenario::Answer readAnswer(const QJsonValue& value, const QString& where,
                                      std::optional<FakeServerScenario::Condition>* condition = nullptr)
{
    if (!value.isObject())
        fail(where, QStringLiteral("an answer must be a JSON object"));
    const QJsonObject object = value.toObject();
    QSet<QString> known{QStringLiteral("status"), QStringLiteral("delayMs"), QStringLiteral("drop"), QStringLiteral("envelope"),
                        QStringLiteral("raw")};
    if (condition)
        known.insert(QStringLiteral("when"));
    refuseUnknownMembers(object, known, where);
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
    if (condition && object.contains(QStringLiteral("when")))
        *condition = readCondition(object.value(QStringLiteral("when")), where);
    return answer;
}

FakeServerScenario::Push readPush(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(where, QStringLiteral("a push must be a JSON object"));
    const QJsonObject object = value.toObject();
    refuseUnknownMembers(
        object, {QStringLiteral("afterMs"), QStringLiteral("everyMs"), QStringLiteral("signal"), QStringLiteral("callback")}, where);
    FakeServerScenario::Push push;
    push.afterMs = readInt(object, QStringLiteral("afterMs"), 0, where);
    push.everyMs = readInt(object, QStringLiteral("everyMs"), 0, where);
    if (push.afterMs < 0 || push.everyMs < 0)
        fail(where, QStringLiteral("\"afterMs\" and \"everyMs\" must not be negative"));
    if (object.contains(QStringLiteral("signal")) == object.contains(QStringLiteral("callback")))
        fail(where, QStringLiteral("give either \"signal\" or \"callback\""));

    if (object.contains(QStringLiteral("signal"))) {
        const QString at = where + QStringLiteral(".signal");
        const QJsonValue signal = object.value(QStringLiteral("signal"));
        if (!signal.isObject())
            fail(at, QStringLiteral("must be a JSON object"));
        push.signal = signal.toObject();
        refuseUnknownMembers(push.signal, {QStringLiteral("signalName"), QStringLiteral("params"), QStringLiteral("typeInfo"),
                                           QStringLiteral("service")},
                             at);
        if (readString(push.signal, QStringLiteral("signalName"), at).isEmpty())
            fail(at, QStringLiteral("\"signalName\" must be a non-empty string"));
        readString(push.signal, QStringLiteral("typeInfo"), at);
        readString(push.signal, QStringLiteral("service"), at);
        if (!push.signal.contains(QStringLiteral("params")))
            push.signal.insert(QStringLiteral("params"), QJsonObject());
        return push;
    }

    const QString at = where + QStringLiteral(".callback");
    const QJsonValue callback = object.value(QStringLiteral("callback"));
    if (!callback.isObject())
        fail(at, QStringLiteral("must be a JSON object"));
    const QJsonObject content = callback.toObject();
    refuseUnknownMembers(content,
                         {QStringLiteral("of"), QStringLiteral("when"), QStringLiteral("params"), QStringLiteral("typeInfo")}, at);
    push.callbackOf = readString(content, QStringLiteral("of"), at);
    checkServiceMethod(push.callbackOf, at);
    if (content.contains(QStringLiteral("when")))
        push.callbackWhen = readCondition(content.value(QStringLiteral("when")), at);
    push.params = content.value(QStringLiteral("params"));
    push.typeInfo = readString(content, QStringLiteral("typeInfo"), at);
    return push;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("cannot be read: ") + file.errorString());
    return file.readAll();
}

// The roots of several scenario files as one: answers of a method and pushes joined in order,
// every other member from one file only.
QJsonObject mergeRoots(const QList<QPair<QString, QJsonObject>>& files)
{
    QJsonObject merged;
    QJsonObject answers;
    QJsonArray pushes;
    QHash<QString, QString> setBy;
    for (const auto& file : files) {
        const QJsonObject& root = file.second;
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() == QLatin1String("answers")) {
                const QJsonObject byMethod = it.value().toObject();
                for (auto method = byMethod.begin(); method != byMethod.end(); ++method) {
                    QJsonArray list = answers.value(method.key()).toArray();
                    if (method.value().isArray()) {
                        for (const QJsonValue& answer : method.value().toArray())
                            list.append(answer);
                    } else {
                        list.append(method.value());
                    }
                    answers.insert(method.key(), list);
                }
            } else if (it.key() == QLatin1String("pushes")) {
                for (const QJsonValue& push : it.value().toArray())
                    pushes.append(push);
            } else {
                if (setBy.contains(it.key()))
                    fail(file.first, QStringLiteral("\"%1\" is already given by %2").arg(it.key(), setBy.value(it.key())));
                setBy.insert(it.key(), file.first);
                merged.insert(it.key(), it.value());
            }
        }
    }
    merged.insert(QStringLiteral("answers"), answers);
    merged.insert(QStringLiteral("pushes"), pushes);
    return merged;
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

bool FakeServerScenario::Condition::matches(const QByteArray& requestBody, const Headers& requestHeaders) const
{
    if (!body.isEmpty()) {
        const QJsonObject members = QJsonDocument::fromJson(requestBody).object();
        for (auto it = body.begin(); it != body.end(); ++it) {
            if (!members.contains(it.key()) || members.value(it.key()) != it.value())
                return false;
        }
    }
    for (const auto& wanted : headers) {
        const auto found = std::find_if(requestHeaders.begin(), requestHeaders.end(), [&](const auto& header) {
            return header.first.compare(wanted.first, Qt::CaseInsensitive) == 0;
        });
        if (found == requestHeaders.end() || found->second != wanted.second)
            return false;
    }
    return true;
}

FakeServerScenario& FakeServerScenario::addWhen(const QString& serviceMethod, const Condition& condition, const Answer& answer)
{
    m_conditional[serviceMethod].append({condition, answer});
    return *this;
}

std::optional<Answer> FakeServerScenario::conditionalAnswer(const QString& serviceMethod, const QByteArray& body,
                                                            const Headers& headers) const
{
    const auto it = m_conditional.constFind(serviceMethod);
    if (it == m_conditional.constEnd())
        return std::nullopt;
    for (const auto& rule : *it) {
        if (rule.first.matches(body, headers))
            return rule.second;
    }
    return std::nullopt;
}

FakeServerScenario& FakeServerScenario::addPush(const Push& push)
{
    m_pushes.append(push);
    return *this;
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
    refuseUnknownMembers(root, {QStringLiteral("version"), QStringLiteral("fallback"), QStringLiteral("repeatLast"),
                                QStringLiteral("answers"), QStringLiteral("pushes")},
                         QStringLiteral("(root)"));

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
        checkServiceMethod(key, key);
        const QJsonArray list = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (int i = 0; i < list.size(); ++i) {
            std::optional<Condition> condition;
            const QString where = it.value().isArray() ? QStringLiteral("%1[%2]").arg(key).arg(i) : key;
            const Answer answer = readAnswer(list.at(i), where, &condition);
            if (condition)
                scenario.addWhen(key, *condition, answer);
            else
                scenario.add(key, answer);
        }
    }

    const QJsonValue pushes = root.value(QStringLiteral("pushes"));
    if (!pushes.isUndefined() && !pushes.isArray())
        fail(QStringLiteral("pushes"), QStringLiteral("must be a list of pushes"));
    const QJsonArray pushList = pushes.toArray();
    for (int i = 0; i < pushList.size(); ++i)
        scenario.addPush(readPush(pushList.at(i), QStringLiteral("pushes[%1]").arg(i)));
    return scenario;
}

FakeServerScenario FakeServerScenario::fromFile(const QString& path)
{
    const QByteArray json = fake_scenario_detail::readFile(path);
    try {
        return fromJson(json);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

FakeServerScenario FakeServerScenario::fromPath(const QString& path)
{
    using namespace fake_scenario_detail;
    if (!QFileInfo(path).isDir())
        return fromFile(path);
    const QDir folder(path);
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    if (names.isEmpty())
        fail(path, QStringLiteral("holds no \"*.json\" scenario file"));
    QList<QPair<QString, QJsonObject>> roots;
    for (const QString& name : names) {
        const QString file = folder.filePath(name);
        // Each file must stand on its own, so that a fault names its file.
        fromFile(file);
        roots.append({file, QJsonDocument::fromJson(readFile(file)).object()});
    }
    const QJsonObject merged = mergeRoots(roots);
    return fromJson(QJsonDocument(merged).toJson(QJsonDocument::Compact));
}

} // namespace orvane::test
