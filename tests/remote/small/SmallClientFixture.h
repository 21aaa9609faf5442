#pragma once

#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/GuiThread.h"
#include "tests/support/CompactJson.h"
#include "tests/support/LogCapture.h"

#include "libs/entity/ModelDescriptors.h"
#include "libs/tasks/AsyncFunction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <memory>

namespace small_client_test {

// The JSON text without the white space outside strings: members keep their order.
inline QByteArray compact(const QByteArray& text)
{
    return orvane::test::compactJson(text);
}

using orvane::test::onGuiThread;

// The pointer form of a callback as the bodies carry it.
inline QByteArray callbackForm(const QUuid& token)
{
    return "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"token\":\""
           + token.toString().toUtf8() + "\"}}}";
}

// Entity and relation types travel by their registered names: files the model classes once.
inline void fileModelClassesOnce()
{
    static const bool filed = (orvane::db::ModelDescriptors::staticInit(), true);
    (void)filed;
}

// A fake server, the remote layer pointed at it, and one client of the type under test.
template<class Client>
class SmallClientFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        fileModelClassesOnce();
        RemoteFixture::SetUp();
        client = std::make_shared<Client>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        // The clients outlive their tasks: calls still under way end first.
        taskService->shutdown(2000);
        client.reset();
        RemoteFixture::TearDown();
    }

    // Answers every call of the method with success (and the data, when given).
    void answerOk(const QString& serviceMethod, const QJsonValue& data = QJsonValue(QJsonValue::Null))
    {
        server.addAnswer(serviceMethod, orvane::test::FakeServerScenario::Answer::ok(data));
    }

    // Runs the task to its end on this thread, processing events meanwhile.
    template<class Task>
    Task run(Task task)
    {
        task->runSync(false);
        return task;
    }

    // The body of the only request of the method so far, compacted.
    QByteArray sentBody(const QString& serviceMethod)
    {
        const auto requests = server.requestsFor(serviceMethod);
        if (requests.size() != 1)
            return "<" + QByteArray::number(requests.size()) + " requests>";
        return compact(requests.first().body);
    }

    std::shared_ptr<Client> client;
};

} // namespace small_client_test
