#pragma once

#include "remote/groupa/RemoteAttendanceAPIService.h"
#include "tests/support/GuiThread.h"
#include "tests/support/CompactJson.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/LogCapture.h"

#include "libs/serialization/Json.h"
#include "remote/groupa/ReplyDecoders.h"
#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

#include <memory>
#include <sstream>
#include <string>

namespace attendance_test {

using Api = orvane::common::IAttendanceAPIService;

// The JSON text without the white space outside strings: the members keep their order.
using orvane::test::compactJson;

// The top-level members of a compact JSON object, in order: name and compact value text.
inline QList<QPair<QString, QByteArray>> membersOf(const QByteArray& text)
{
    const QByteArray json = compactJson(text);
    QList<QPair<QString, QByteArray>> members;
    if (json.size() < 2 || json.front() != '{' || json.back() != '}')
        return {{QStringLiteral("<not an object>"), json}};
    int i = 1;
    while (i < json.size() - 1) {
        const int nameEnd = json.indexOf("\":", i + 1);
        const QString name = QString::fromUtf8(json.mid(i + 1, nameEnd - i - 1));
        int j = nameEnd + 2;
        const int valueStart = j;
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        for (; j < json.size() - 1; ++j) {
            const char c = json.at(j);
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            else if (c == ',' && depth == 0)
                break;
        }
        members.append({name, json.mid(valueStart, j - valueStart)});
        i = j + 1;
    }
    return members;
}

// Whether the body has the expected members in the expected order; an expected value "*"
// stands for any value (records and data sets, whose forms the encoding tests fix).
inline ::testing::AssertionResult bodyMatches(const QByteArray& body, const QByteArray& expected)
{
    const auto actual = membersOf(body);
    const auto wanted = membersOf(expected);
    bool same = actual.size() == wanted.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = actual.at(i).first == wanted.at(i).first
            && (wanted.at(i).second == "*" || actual.at(i).second == wanted.at(i).second);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "body " << compactJson(body).toStdString() << "\n expected "
                                         << expected.toStdString();
}

// A value written back in its compact reply form.
template <class T> QByteArray writtenValue(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("data");
        orvane::serialization::writeValue(ar, value);
    }
    const QByteArray text = compactJson(QByteArray::fromStdString(out.str()));
    // {"data":<value>}
    return text.mid(8, text.size() - 9);
}

// What a call's continuation saw.
struct AttendanceOutcome
{
    bool finished = false;
    bool onGuiThread = false;
    QByteArray result;
};

using orvane::test::onGuiThread;

// The reply a method's case scripts and how its result is checked.
struct Expectation
{
    QByteArray replyData; // empty: an envelope without "data"
    QByteArray expected; // the typed result written back
    std::function<void(const std::shared_ptr<sqnd::common::AsyncTask>&, const std::shared_ptr<AttendanceOutcome>&)>
        attach;
};

// A typed result: the continuation gets it on the GUI thread and writes it back.
template <class T> Expectation typedResult(const QByteArray& data)
{
    Expectation expectation;
    expectation.replyData = data;
    expectation.expected = compactJson(data);
    expectation.attach
        = [](const std::shared_ptr<sqnd::common::AsyncTask>& task, const std::shared_ptr<AttendanceOutcome>& outcome) {
              sqnd::common::continueAsAsyncFunction<T>(task->asFunction<T>(), [outcome](T value) {
                  outcome->onGuiThread = onGuiThread();
                  outcome->result = writtenValue(value);
                  outcome->finished = true;
              });
          };
    return expectation;
}

// A record result sent in its default form (its members are the decoding tests' business).
template <class T> Expectation typedResult()
{
    return typedResult<T>(writtenValue(T{}));
}

// No result: the plain task finishes.
inline Expectation noResult()
{
    Expectation expectation;
    expectation.attach
        = [](const std::shared_ptr<sqnd::common::AsyncTask>& task, const std::shared_ptr<AttendanceOutcome>& outcome) {
              task->onFinished([outcome](std::shared_ptr<sqnd::common::AsyncTask>) {
                  outcome->onGuiThread = onGuiThread();
                  outcome->finished = true;
              });
          };
    return expectation;
}

template <class Task> std::shared_ptr<sqnd::common::AsyncTask> toTask(std::shared_ptr<Task> task)
{
    return task;
}

// The remote fixture with the attendance client beside the test proxy.
class AttendanceFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        service
            = std::make_shared<orvane::remote::RemoteAttendanceAPIService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        service.reset();
        RemoteFixture::TearDown();
    }

    void answer(const QString& method, const QByteArray& replyData)
    {
        const QByteArray envelope = replyData.isEmpty()
            ? QByteArray(R"({"code":0,"message":""})")
            : QByteArray(R"({"code":0,"message":"","data":)") + replyData + "}";
        server.addAnswer(QStringLiteral("AttendanceAPIService/") + method,
                         orvane::test::FakeServerScenario::Answer::raw(envelope));
    }

    std::shared_ptr<orvane::remote::RemoteAttendanceAPIService> service;
};

} // namespace attendance_test
