#pragma once

#include "remote/groupa/RemoteAdditionalAPIService.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/LogCapture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>

namespace groupa_client_test {

using sqnd::common::AsyncFunction;
using sqnd::common::AsyncTask;
using Answer = orvane::test::FakeServerScenario::Answer;

// The body without the white space outside strings, so members and their order compare as text.
inline QString compactBody(const QByteArray& body)
{
    QString out;
    bool inString = false;
    bool escaped = false;
    for (const QChar c : QString::fromUtf8(body)) {
        if (inString) {
            out.append(c);
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (!c.isSpace()) {
            if (c == QLatin1Char('"'))
                inString = true;
            out.append(c);
        }
    }
    return out;
}

// What the continuation of a call saw: on which thread it ran and the result it read.
struct ResultProbe
{
    QThread* thread = nullptr;
    QString seen;
    bool ran = false;
};

// A typed continuation that records the result as text through `show`.
template<class T, class Show>
std::shared_ptr<AsyncTask> probed(const std::shared_ptr<AsyncFunction<T>>& task, ResultProbe& probe, Show show)
{
    task->template onFinishedAs<T>([&probe, show](T value) {
        probe.thread = QThread::currentThread();
        probe.seen = show(value);
        probe.ran = true;
    });
    return task;
}

inline std::shared_ptr<AsyncTask> probed(const std::shared_ptr<AsyncTask>& task, ResultProbe& probe)
{
    task->onFinished([&probe](std::shared_ptr<AsyncTask>) {
        probe.thread = QThread::currentThread();
        probe.seen = QStringLiteral("finished");
        probe.ran = true;
    });
    return task;
}

// The request id written after "Request ID:" in a log line ("" when the line has none).
inline QString requestIdIn(const QString& line)
{
    const int at = line.indexOf(QLatin1String("Request ID:"));
    return at < 0 ? QString() : line.mid(at + 11).trimmed();
}

// One remote method: how to call it through its interface, the "Service/method" it must reach,
// the body it must send (compact), the reply's data and what the continuation must read.
struct ClientMethodCase
{
    const char* label;
    std::function<std::shared_ptr<AsyncTask>(orvane::common::IAuthenticationService&,
                                             orvane::common::IAdditionalAPIService&, ResultProbe&)>
        call;
    QString key;
    QString body;
    QJsonValue replyData;
    QString result;
};

// The fake server, the remote layer pointed at it, and the two clients built here.
class GroupAClientFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        auth = std::make_shared<orvane::remote::RemoteAuthenticationService>(taskService, serverControl, signalClient);
        additional =
            std::make_shared<orvane::remote::RemoteAdditionalAPIService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        auth.reset();
        additional.reset();
        RemoteFixture::TearDown();
    }

    // Runs the task to its end on this (the GUI) thread, its continuations included.
    static AsyncTask::State runToEnd(const std::shared_ptr<AsyncTask>& task)
    {
        task->runSync(false);
        return task->getState();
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

    // Calls the method against the fake server and checks the request and the result.
    void checkMethod(const ClientMethodCase& method)
    {
        SCOPED_TRACE(method.label);
        server.clearRequests();
        server.addAnswer(method.key, Answer::ok(method.replyData));
        ResultProbe probe;
        const auto task = method.call(*auth, *additional, probe);
        ASSERT_TRUE(task);
        EXPECT_EQ(runToEnd(task), AsyncTask::Finished);
        if (const std::exception_ptr failure = task->getStoredException()) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "task failed: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "task failed";
            }
        }
        const auto request = server.waitForRequest(method.key);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->method, QByteArray("POST"));
        EXPECT_EQ(compactBody(request->body), method.body);
        EXPECT_TRUE(probe.ran);
        EXPECT_EQ(probe.thread, QCoreApplication::instance()->thread());
        EXPECT_EQ(probe.seen, method.result);
    }

    orvane::test::LogCapture log;
    std::shared_ptr<orvane::remote::RemoteAuthenticationService> auth;
    std::shared_ptr<orvane::remote::RemoteAdditionalAPIService> additional;
};

} // namespace groupa_client_test
