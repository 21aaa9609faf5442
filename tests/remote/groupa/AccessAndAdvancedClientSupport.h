#pragma once

#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/LogCapture.h"

#include "libs/entity/ModelDescriptors.h"
#include "libs/tasks/AsyncFunction.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/ValueIO.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

// Table-driven checks shared by the access-control and advanced-control client tests: each row
// calls one interface method against the fake server and names the body that must arrive and
// the result that must come back.
namespace groupa_client_cases {

inline void writeEnvelopeHead(cereal::JSONOutputArchive& ar)
{
    ar.setNextName("code");
    orvane::serialization::writeValue(ar, 0);
    ar.setNextName("message");
    orvane::serialization::writeValue(ar, QString());
}

// A value in its compact wire form, so results without operator== can be compared.
template<class T>
QString written(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("data");
        orvane::serialization::writeValue(ar, value);
    }
    return QString::fromStdString(out.str());
}

// The reply of a successful call carrying the value, as the server writes it.
template<class T>
QByteArray okEnvelope(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        writeEnvelopeHead(ar);
        ar.setNextName("data");
        orvane::serialization::writeValue(ar, value);
    }
    return QByteArray::fromStdString(out.str());
}

inline QByteArray okEnvelope()
{
    return QByteArrayLiteral("{\"code\":0,\"message\":\"\"}");
}

// The body the method's request row writes for the values the row is filled with.
template<class Row, class Fill>
QString bodyOf(Fill fill)
{
    Row row;
    fill(row);
    return encode(row);
}

template<class Row>
QString bodyOf()
{
    return encode(Row{});
}

struct Outcome
{
    QThread* thread = nullptr;
    QString result;
};

template<class Service>
struct ClientCase
{
    QString method; // as sent
    QString body;
    QByteArray reply;
    QString expectedResult; // empty for plain tasks
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(Service&, Outcome&)> call;
};

// A method with a result: the call must return the typed task of exactly T.
template<class Service, class T, class Call>
ClientCase<Service> withResult(const char* method, QString body, const T& sample, Call call)
{
    ClientCase<Service> c{QString::fromLatin1(method), std::move(body), okEnvelope(sample), written(sample), {}};
    c.call = [call](Service& service, Outcome& outcome) -> std::shared_ptr<sqnd::common::AsyncTask> {
        std::shared_ptr<sqnd::common::AsyncFunction<T>> task = call(service);
        task->onFinished([&outcome](std::shared_ptr<sqnd::common::AsyncTask> done) {
            outcome.thread = QThread::currentThread();
            outcome.result = written(done->asFunction<T>()->getResult());
        });
        return task;
    };
    return c;
}

// A method without a result: the call must return the plain task.
template<class Service, class Call>
ClientCase<Service> withoutResult(const char* method, QString body, Call call)
{
    ClientCase<Service> c{QString::fromLatin1(method), std::move(body), okEnvelope(), QString(), {}};
    c.call = [call](Service& service, Outcome& outcome) -> std::shared_ptr<sqnd::common::AsyncTask> {
        auto task = call(service);
        static_assert(std::is_same_v<decltype(task), std::shared_ptr<sqnd::common::AsyncTask>>,
                      "a method without a result returns the plain task");
        task->onFinished(
            [&outcome](std::shared_ptr<sqnd::common::AsyncTask>) { outcome.thread = QThread::currentThread(); });
        return task;
    };
    return c;
}

// Scripts every row's reply, runs each call to its end and checks what reached the server and
// what came back.
template<class Service>
void runCases(orvane::test::FakeServer& server, Service& service, const QString& serviceName,
              const std::vector<ClientCase<Service>>& cases)
{
    for (const auto& c : cases)
        server.addAnswer(serviceName + QLatin1Char('/') + c.method,
                         orvane::test::FakeServerScenario::Answer::raw(c.reply));
    const QString handOver = QStringLiteral("Data set handed over in \"%1\"").arg(serviceName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method.toStdString());
        orvane::test::LogCapture log;
        Outcome outcome;
        auto task = c.call(service, outcome);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Created) << "returned unstarted";
        task->runSync();
        EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Finished);
        const auto requests = server.requestsFor(serviceName + QLatin1Char('/') + c.method);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(QString::fromUtf8(requests.first().body).toStdString(), c.body.toStdString());
        EXPECT_EQ(outcome.thread, QCoreApplication::instance()->thread());
        EXPECT_EQ(outcome.result.toStdString(), c.expectedResult.toStdString());
        // Every change set that travels is handed over first, a null one too.
        const QJsonObject sent = QJsonDocument::fromJson(c.body.toUtf8()).object();
        const bool carriesDataSet =
            sent.contains(QStringLiteral("modifiedData")) || sent.contains(QStringLiteral("changes"));
        EXPECT_EQ(log.count(handOver), carriesDataSet ? 1 : 0);
    }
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

} // namespace groupa_client_cases
