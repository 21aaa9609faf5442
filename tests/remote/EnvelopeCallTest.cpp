#include "tests/remote/EnvelopeTestFixture.h"
#include "tests/support/LogCapture.h"

#include "libs/common/APIException.h"
#include "libs/common/AccessDeniedException.h"
#include "libs/common/AdministratorData.h"
#include "libs/common/DataSet.h"
#include "libs/common/RemoteException.h"
#include "libs/common/RequestCanceledException.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <future>
#include <sstream>

using namespace orvane;
using envelope_test::EnvelopeFixture;

namespace envelope_call_test {

// A success envelope whose "data" is the value in its own JSON form.
template<class T>
QByteArray successWith(const T& data)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out);
        int code = 0;
        ar.setNextName("code");
        serialization::writeValue(ar, code);
        ar.setNextName("message");
        serialization::writeValue(ar, QString());
        ar.setNextName("data");
        serialization::writeValue(ar, data);
    }
    return QByteArray::fromStdString(out.str());
}

QString separated(const QStringList& parts)
{
    return parts.join(common::APIException::MessageSeparator);
}

} // namespace envelope_call_test

TEST_F(EnvelopeFixture, ResultsOfEachFormComeBackFromData)
{
    using envelope_call_test::successWith;

    answer(QStringLiteral("list"), R"({"code":0,"message":"","data":[1,2]})");
    const auto list = envelopes->call<QList<int>>(QStringLiteral("list"));
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.data, (QList<int>{1, 2}));

    answer(QStringLiteral("flag"), R"({"code":0,"message":"","data":true})");
    EXPECT_TRUE(envelopes->call<bool>(QStringLiteral("flag")).data);

    answer(QStringLiteral("none"), R"({"code":0,"message":"done"})");
    EXPECT_EQ(envelopes->call<void>(QStringLiteral("none")).message, QStringLiteral("done"));

    using Shifts = QMap<QDate, QMap<int, int>>;
    const Shifts shifts{{QDate(2024, 2, 29), {{3, 30}, {12, 7}}}, {QDate(2024, 3, 1), {}}};
    answer(QStringLiteral("shifts"), successWith(shifts));
    EXPECT_EQ(envelopes->call<Shifts>(QStringLiteral("shifts")).data, shifts);

    answer(QStringLiteral("set"), R"({"code":0,"data":[4,2,4]})");
    EXPECT_EQ(envelopes->call<QSet<int>>(QStringLiteral("set")).data, (QSet<int>{2, 4}));

    answer(QStringLiteral("pair"), R"({"code":0,"data":{"second":true,"first":"//host/share"}})");
    const auto pair = envelopes->call<QPair<QString, bool>>(QStringLiteral("pair")).data;
    EXPECT_EQ(pair.first, QStringLiteral("//host/share"));
    EXPECT_TRUE(pair.second);

    answer(QStringLiteral("admin"), R"({"code":0,"data":{"email":"a@b.example","fullName":"Ann"}})");
    const auto admin = envelopes->call<common::AdministratorData>(QStringLiteral("admin")).data;
    EXPECT_EQ(admin.fullName_, QStringLiteral("Ann"));
    EXPECT_EQ(admin.email_, QStringLiteral("a@b.example"));
    EXPECT_TRUE(admin.phone_.isEmpty());

    auto dataSet = std::make_shared<common::DataSet>();
    dataSet->setToken(QUuid::createUuid());
    answer(QStringLiteral("dataSet"), successWith(dataSet));
    const auto received = envelopes->call<std::shared_ptr<common::DataSet>>(QStringLiteral("dataSet")).data;
    ASSERT_TRUE(received);
    EXPECT_EQ(received->getToken(), dataSet->getToken());

    answer(QStringLiteral("noDataSet"), R"({"code":0,"message":""})");
    EXPECT_FALSE(envelopes->call<std::shared_ptr<common::DataSet>>(QStringLiteral("noDataSet")).data);
}

TEST_F(EnvelopeFixture, TimesTravelInThreeForms)
{
    const QDateTime local(QDate(2024, 5, 6), QTime(7, 8, 9, 123));
    struct Case
    {
        QByteArray text;
        QDateTime expected;
    };
    const QList<Case> cases = {
        {"2024-05-06 07:08:09.123", local},
        {"2024-05-06 07:08:09", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))},
        {"2024-05-06T07:08:09Z", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC).toLocalTime()},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.constData());
        const QString method = QStringLiteral("time%1").arg(index++);
        answer(method, R"({"code":0,"data":")" + c.text + R"("})");
        const QDateTime time = envelopes->call<QDateTime>(method).data;
        EXPECT_EQ(time, c.expected);
        EXPECT_EQ(time.timeSpec(), Qt::LocalTime);
    }
}

TEST_F(EnvelopeFixture, MembersMatchByNameInAnyOrder)
{
    answer(QStringLiteral("reordered"), R"({"data":true,"extra":{"x":[1]},"code":0})");
    const auto reordered = envelopes->call<bool>(QStringLiteral("reordered"));
    EXPECT_EQ(reordered.code, 0);
    EXPECT_TRUE(reordered.data);

    answer(QStringLiteral("withoutData"), R"({"code":0,"message":""})");
    EXPECT_TRUE(envelopes->call<QList<int>>(QStringLiteral("withoutData")).data.isEmpty());

    // A method without a result ignores whatever "data" holds.
    answer(QStringLiteral("voidWithData"), R"({"code":0,"data":{"not":"read"}})");
    EXPECT_NO_THROW(envelopes->call<void>(QStringLiteral("voidWithData")));
}

TEST_F(EnvelopeFixture, UndecodableRepliesRaiseSerializationException)
{
    const QList<QByteArray> bodies = {
        "{}",                               // no status at all is no success
        "[]",                               // an array root
        R"({"message":"ok","data":[1]})",   // "code" missing
        R"({"code":"0","data":[1]})",       // "code" not an integer
        R"({"code":3.5})",                  // a fraction
        R"({"code":4294967296})",           // beyond 32 bits
        R"({"code":0,"message":7})",        // "message" not a string
        R"({"code":0,"data":{"0":1}})",     // "data" not in the list form
        R"({"code":12,"data":"x"})",        // the form fails before the code is looked at
        "",
        "{oops",
        R"("text")",
        "42",
        "null",
        R"({"code":0} trailing)",
    };
    int index = 0;
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.constData());
        test::LogCapture log;
        const QString method = QStringLiteral("bad%1").arg(index++);
        answer(method, body);
        try {
            envelopes->call<QList<int>>(method);
            ADD_FAILURE() << "no exception";
        } catch (const common::APIException&) {
            ADD_FAILURE() << "taken for a server error";
        } catch (const common::RemoteException& error) {
            EXPECT_EQ(error.getKind(), QStringLiteral("SerializationException"));
            EXPECT_EQ(error.getMessage(), QStringLiteral("Cannot deserialize response to envelope with type: QList<int>"));
            EXPECT_EQ(error.getDetail(), QStringLiteral("Error occurred during deserialization of the response."));
        }
        EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot deserialize response to envelope with type: "
                                                               "QList<int>\n")
                                                    + QString::fromUtf8(body)));
    }
}

TEST_F(EnvelopeFixture, ServerErrorsAreSplitAtTheSeparator)
{
    using envelope_call_test::separated;
    struct Case
    {
        QString message;
        QString expectedMessage;
        QString expectedDetail;
    };
    const QList<Case> cases = {
        {QStringLiteral("plain failure"), QStringLiteral("plain failure"), QString()},
        {separated({"first", "second", "third"}), QStringLiteral("first"), QStringLiteral("second")},
        {separated({"", "only detail"}), QString(), QStringLiteral("only detail")},
        {QString(), QString(), QString()},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString method = QStringLiteral("failing%1").arg(index++);
        server.addAnswer(QStringLiteral("TestService/") + method,
                         test::FakeServerScenario::Answer::failure(12, c.message));
        try {
            envelopes->call<QList<int>>(method);
            ADD_FAILURE() << "no exception";
        } catch (const common::APIException& error) {
            EXPECT_EQ(error.getCode(), 12);
            EXPECT_EQ(error.getMessage(), c.expectedMessage);
            EXPECT_EQ(error.getDetail(), c.expectedDetail);
        }
    }
}

TEST_F(EnvelopeFixture, HttpFailuresPassThroughUnchanged)
{
    answer(QStringLiteral("denied"), "{}", 401);
    EXPECT_THROW(envelopes->call<void>(QStringLiteral("denied")), common::AccessDeniedException);

    answer(QStringLiteral("broken"), R"({"code":0})", 500);
    try {
        envelopes->call<void>(QStringLiteral("broken"));
        ADD_FAILURE() << "no exception";
    } catch (const common::AccessDeniedException&) {
        ADD_FAILURE() << "500 is no refused session";
    } catch (const common::RemoteException& error) {
        EXPECT_EQ(error.getKind(), QStringLiteral("HttpStatusError"));
    }
}

TEST_F(EnvelopeFixture, CancellingMidRequestRaisesRequestCanceledWithinASecond)
{
    server.addAnswer(QStringLiteral("TestService/slow"), test::FakeServerScenario::Answer::ok().withDelay(5000));
    const QUuid id = QUuid::createUuid();
    auto call = std::async(std::launch::async, [&] {
        envelopes->call<QList<int>>(QStringLiteral("slow"), QStringLiteral("{}"), false, false, id);
    });
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("TestService/slow")));

    QElapsedTimer clock;
    clock.start();
    envelopes->handleAsyncTaskCancellation(nullptr, id);

    ASSERT_EQ(call.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_THROW(call.get(), common::RequestCanceledException);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(EnvelopeFixture, RequestCarriesTheSessionAndTheRequestId)
{
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("session-token"));
    remote::RemoteServiceBase::setCurrentCompanyId(3);
    answer(QStringLiteral("getUsers_1"), R"({"code":0,"data":[]})");
    const QUuid id = QUuid::createUuid();

    envelopes->call<QList<int>>(QStringLiteral("getUsers_1"), QStringLiteral(R"({"limit":{"first":0,"second":50}})"),
                                false, false, id);

    const auto request = server.waitForRequest(QStringLiteral("TestService/getUsers_1"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, QByteArrayLiteral("POST"));
    EXPECT_EQ(request->header("Authorization"), QByteArrayLiteral("Bearer session-token"));
    EXPECT_EQ(request->header("X-Company-Id"), QByteArrayLiteral("3"));
    EXPECT_EQ(request->header("X-Request-Id"), id.toString(QUuid::WithoutBraces).toLatin1());
    EXPECT_EQ(request->json().value(QStringLiteral("limit")).toObject().value(QStringLiteral("second")).toInt(), 50);
}

// Whatever the quiet flags say, no password and no token reaches the debug log: not from the
// request, not from the reply, not from the critical line of an undecodable reply.
TEST_F(EnvelopeFixture, LoginCallsLeaveNoSecretsInTheDebugLog)
{
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("header-token-secret"));
    const QString body = QStringLiteral(R"({"userName":"admin","password":"typed-secret"})");
    const QByteArray reply = R"({"code":0,"message":"","data":{"token":"session-secret","fullName":"Ann"}})";
    answer(QStringLiteral("clientLogin"), reply);
    const QStringList secrets = {QStringLiteral("typed-secret"), QStringLiteral("session-secret"),
                                 QStringLiteral("header-token-secret")};

    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet);
        test::LogCapture log;
        const auto envelope =
            envelopes->call<QMap<QString, QString>>(QStringLiteral("clientLogin"), body, quiet, quiet);
        EXPECT_EQ(envelope.data.value(QStringLiteral("token")), QStringLiteral("session-secret"));
        EXPECT_THROW(envelopes->call<QList<int>>(QStringLiteral("clientLogin"), body, quiet, quiet),
                     common::RemoteException);

        EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("HTTP envelope request:")));
        EXPECT_EQ(log.contains(QStringLiteral("Envelope request:")), !quiet);
        EXPECT_EQ(log.contains(QStringLiteral("Envelope response:")), !quiet);
        for (const QString& message : log.messages()) {
            for (const QString& secret : secrets)
                EXPECT_FALSE(message.contains(secret)) << message.toStdString();
        }
    }
}

TEST_F(EnvelopeFixture, TimingTreeIsLoggedOnEveryPath)
{
    const QStringList stages = {QStringLiteral("remoteEnvelopeCall"), QStringLiteral("HTTP envelope request response"),
                                QStringLiteral("deserialize"), QStringLiteral("check error")};
    const auto benchmarked = [](const test::LogCapture& log, const QString& stage) {
        for (const QString& message : log.messages()) {
            if (message.contains(QStringLiteral("[BENCHMARK]")) && message.contains(QLatin1Char('"') + stage + QLatin1Char('"')))
                return true;
        }
        return false;
    };
    {
        test::LogCapture log;
        answer(QStringLiteral("fine"), R"({"code":0,"data":true})");
        envelopes->call<bool>(QStringLiteral("fine"));
        for (const QString& stage : stages)
            EXPECT_TRUE(benchmarked(log, stage)) << stage.toStdString();
    }
    {
        test::LogCapture log;
        answer(QStringLiteral("garbled"), "{oops");
        EXPECT_THROW(envelopes->call<bool>(QStringLiteral("garbled")), common::RemoteException);
        EXPECT_TRUE(benchmarked(log, QStringLiteral("deserialize")));
        EXPECT_FALSE(benchmarked(log, QStringLiteral("check error")));
    }
}

TEST_F(EnvelopeFixture, ChangeSetsAreHandedOverEmptyOrNot)
{
    test::LogCapture log;
    envelopes->manageDataSet(nullptr);
    auto dataSet = std::make_shared<common::DataSet>();
    dataSet->setToken(QUuid::createUuid());
    envelopes->manageDataSet(dataSet);

    EXPECT_EQ(log.count(QStringLiteral("Data set handed over in")), 2);
    EXPECT_TRUE(log.contains(dataSet->getToken().toString()));
}
