#pragma once

#include "libs/entity/ModelDescriptors.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/ValueIO.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/CompactJson.h"
#include "tests/support/GuiThread.h"
#include "tests/support/LogCapture.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

// What the fixtures of the remote service groups share: the value writer the expected bodies are
// built with, the types registered once, the drivers of the method tables and of the pushed
// signals, and a fixture that makes each group's clients against the fake server.
namespace proxy_group_test {

using sqnd::common::AsyncFunction;
using sqnd::common::AsyncTask;
using Answer = orvane::test::FakeServerScenario::Answer;
using orvane::test::compactJson;

// The value in its compact JSON form, as the shared value writers give it.
template<class T>
QByteArray written(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("v");
        orvane::serialization::writeValue(ar, value);
    }
    const QByteArray text = compactJson(QByteArray::fromStdString(out.str()));
    return text.mid(5, text.size() - 6); // {"v":<value>}
}

// Entity classes and records known to the serializers, as at start-up.
inline void registerTypesOnce()
{
    static const bool done = [] {
        orvane::db::ModelDescriptors::staticInit();
        orvane::serialization::registerSerializationTypes();
        orvane::remote::registerRemoteTypes();
        return true;
    }();
    (void)done;
}

// The reply envelope around the data (none when empty).
inline QByteArray envelope(const QByteArray& data)
{
    return data.isEmpty() ? QByteArray("{\"code\":0,\"message\":\"\"}")
                          : "{\"code\":0,\"message\":\"\",\"data\":" + data + "}";
}

// A call made and the text of its result once it finished ("" without a result).
struct Call
{
    std::shared_ptr<AsyncTask> task;
    std::function<QByteArray()> result;
};

inline Call untyped(const std::shared_ptr<AsyncTask>& task)
{
    return {task, [] { return QByteArray(); }};
}

// One method of a group's clients: its path, its two calls with their bodies, the reply's data and
// the result shown.
template<class Clients>
struct MethodCase
{
    QString key;
    std::function<Call(Clients&)> minimal;
    QByteArray minimalBody;
    std::function<Call(Clients&)> full; // none when no argument can be left out
    QByteArray fullBody;
    QByteArray replyData; // empty: an envelope without "data"
    QByteArray result;    // empty with reply data: the reply data itself
};

// Waits for events without a condition: for checking that something did not happen.
inline void settle(int milliseconds = 200)
{
    remote_test::waitUntil([] { return false; }, milliseconds);
}

inline QString join(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(',');
}

// Emissions of a group's carriers as text, and whether each arrived on the GUI thread; a group's
// recorder connects the signals and records each.
class EmissionRecorder
{
public:
    QStringList emissions() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    bool allOnGuiThread() const { return onGui; }

protected:
    void record(const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen << text;
        onGui = onGui && orvane::test::onGuiThread();
    }

    QObject receiver;

private:
    mutable std::mutex mutex;
    QStringList seen;
    std::atomic<bool> onGui{true};
};

// The fake server and the remote layer pointed at it; a group's fixture makes its clients in
// makeClients() and lets them go in dropClients(), before the remote layer goes.
class ProxyGroupFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        registerTypesOnce();
        RemoteFixture::SetUp();
        makeClients();
    }

    void TearDown() override
    {
        dropClients();
        RemoteFixture::TearDown();
    }

    virtual void makeClients() = 0;
    virtual void dropClients() = 0;

    // A client of the remote layer.
    template<class Client>
    std::shared_ptr<Client> client()
    {
        return std::make_shared<Client>(taskService, serverControl, signalClient);
    }

    // The log lines that contain the text, in order.
    QStringList linesWith(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : log.messages())
            if (line.contains(text))
                lines.append(line);
        return lines;
    }

    // Answers the method once with the reply data (none when empty) and runs the call to its end.
    template<class Task>
    Task answered(const QString& key, const QByteArray& data, Task task)
    {
        server.addAnswer(key, Answer::raw(envelope(data)));
        task->runSync(false);
        return task;
    }

    // Runs one call against the scripted reply and checks what went out and what came back.
    template<class Clients>
    void checkCallWith(const MethodCase<Clients>& row, Clients clients, const std::function<Call(Clients&)>& make,
                       const QByteArray& body, const QByteArray& expected)
    {
        server.clearRequests();
        server.addAnswer(row.key, Answer::raw(envelope(row.replyData)));
        const Call call = make(clients);
        ASSERT_TRUE(call.task);
        call.task->runSync(false);
        ASSERT_EQ(call.task->getState(), AsyncTask::Finished);
        const auto request = server.waitForRequest(row.key);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(compactJson(request->body).toStdString(), body.toStdString());
        EXPECT_EQ(call.result().toStdString(), expected.toStdString());
    }

    // Both calls of every row, each under a trace naming the row; returns the paths reached.
    template<class Clients, class Check>
    QSet<QString> checkEveryRow(const std::vector<MethodCase<Clients>>& cases, Check check)
    {
        QSet<QString> keys;
        for (const MethodCase<Clients>& row : cases) {
            SCOPED_TRACE(row.key.toStdString());
            keys.insert(row.key);
            {
                SCOPED_TRACE("least arguments");
                check(row, row.minimal, row.minimalBody);
            }
            if (row.full) {
                SCOPED_TRACE("every argument");
                check(row, row.full, row.fullBody);
            }
        }
        return keys;
    }

    // Pushes the signal of the service and checks that the recorder saw only the emission expected,
    // or, with a logged line, that the line came and nothing was emitted.
    void checkPushedSignal(const EmissionRecorder& recorder, const QString& service, const char* name,
                           const QJsonValue& params, const QString& emitted, const char* logged)
    {
        orvane::test::LogCapture capture;
        ASSERT_GE(server.pushSignal(QString::fromLatin1(name), params, QString(), service), 1);
        ASSERT_TRUE(capture.waitFor(QStringLiteral("Signal received in ") + service));
        if (logged) {
            EXPECT_TRUE(capture.waitFor(QString::fromLatin1(logged)));
            settle(100);
            EXPECT_TRUE(recorder.emissions().isEmpty());
        } else {
            ASSERT_TRUE(remote_test::waitUntil([&] { return !recorder.emissions().isEmpty(); }));
            settle(50);
            EXPECT_EQ(recorder.emissions(), QStringList{emitted});
            EXPECT_TRUE(recorder.allOnGuiThread());
        }
    }

    // The callback removals the service was told of.
    int removals(const QString& service) { return server.requestsFor(service + QStringLiteral("/_removeCallback")).size(); }

    // Runs the call to its end and tells whether it finished.
    static bool finishes(const std::shared_ptr<AsyncTask>& task)
    {
        task->runSync(false);
        return task->getState() == AsyncTask::Finished;
    }

    orvane::test::LogCapture log;
};

} // namespace proxy_group_test
