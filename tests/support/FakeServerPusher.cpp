#include "tests/support/FakeServerPusher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace orvane::test {

namespace fake_pusher_detail {

// A callback travels in a request body as a reference to its token:
// {"polymorphic_id":…,"ptr_wrapper":{"id":…,"data":{"token":"{uuid}"}}}, at any depth.
void collectTokens(const QJsonValue& value, QStringList& tokens)
{
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectTokens(element, tokens);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue token = object.value(QStringLiteral("ptr_wrapper")).toObject().value(QStringLiteral("data")).toObject().value(
        QStringLiteral("token"));
    if (token.isString()) {
        if (!tokens.contains(token.toString()))
            tokens.append(token.toString());
        return;
    }
    for (const QJsonValue& member : object)
        collectTokens(member, tokens);
}

} // namespace fake_pusher_detail

FakeServerPusher::FakeServerPusher(FakeServer& server, QList<FakeServerScenario::Push> pushes, QObject* parent)
    : QObject(parent)
    , m_server(server)
    , m_pushes(std::move(pushes))
{
}

void FakeServerPusher::start()
{
    for (const FakeServerScenario::Push& push : qAsConst(m_pushes)) {
        QTimer::singleShot(push.afterMs, this, [this, push] {
            send(push);
            if (push.everyMs <= 0)
                return;
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this, push] { send(push); });
            timer->start(push.everyMs);
        });
    }
}

int FakeServerPusher::send(const FakeServerScenario::Push& push)
{
    if (push.callbackOf.isEmpty()) {
        const QByteArray frame = QJsonDocument(QJsonObject{{QStringLiteral("signal"), push.signal}}).toJson(QJsonDocument::Compact);
        return m_server.pushFrame(frame) > 0 ? 1 : 0;
    }
    const QString service = push.callbackOf.section(QLatin1Char('/'), 0, 0);
    const QStringList tokens = callbackTokens(m_server.requestsFor(push.callbackOf), push.callbackWhen,
                                              m_server.requestsFor(service + QStringLiteral("/_removeCallback")));
    int sent = 0;
    for (const QString& token : tokens) {
        if (m_server.pushCallback(token, push.params, push.typeInfo) > 0)
            ++sent;
    }
    return sent;
}

QStringList FakeServerPusher::callbackTokens(const QList<FakeServer::Request>& registrations,
                                             const FakeServerScenario::Condition& condition,
                                             const QList<FakeServer::Request>& removals)
{
    QStringList tokens;
    for (const FakeServer::Request& request : registrations) {
        if (condition.matches(request.body, request.headers))
            fake_pusher_detail::collectTokens(request.json(), tokens);
    }
    for (const FakeServer::Request& removal : removals)
        tokens.removeAll(removal.json().value(QStringLiteral("callback")).toString());
    return tokens;
}

} // namespace orvane::test
