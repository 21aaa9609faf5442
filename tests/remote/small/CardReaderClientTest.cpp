#include "tests/remote/small/SmallClientFixture.h"

#include "libs/common/DataSet.h"
#include "remote/small/RemoteGetCardService.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace orvane;

namespace card_reader_test {

using CardReaderFixture = small_client_test::SmallClientFixture<remote::RemoteGetCardService>;

} // namespace card_reader_test

using card_reader_test::CardReaderFixture;

TEST_F(CardReaderFixture, ReadAndStopCallsSendTheirMembers)
{
    for (const char* method : {"readCardWithReader", "stopRead", "readCardWithSerialReader", "stopReadSerial",
                               "getCardFromNumber"})
        answerOk(QStringLiteral("GetCardService/") + QLatin1String(method));
    remote_test::TestHolder holder;
    auto callback = common::CallbackHolder::createCallback<common::UserDataResponse>(
        &holder, [](common::UserDataResponse) {}, &holder.context);

    run(client->readCardWithReader(4, callback, {}));
    run(client->stopRead(4));
    run(client->readCardWithSerialReader(QStringLiteral("/dev/ttyS0"), nullptr, {}));
    run(client->stopReadSerial(QStringLiteral("/dev/ttyS0")));
    run(client->getCardFromNumber(18446744073709551615ull, {}));

    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/readCardWithReader")),
              "{\"readerId\":4,\"callback\":" + small_client_test::callbackForm(callback->getToken())
                  + ",\"context\":\"\"}");
    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/stopRead")), "{\"readerId\":4}");
    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/readCardWithSerialReader")),
              "{\"serialPortName\":\"/dev/ttyS0\",\"callback\":{\"polymorphic_id\":0},\"context\":\"\"}");
    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/stopReadSerial")), "{\"serialPortName\":\"/dev/ttyS0\"}");
    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/getCardFromNumber")),
              "{\"number\":18446744073709551615,\"context\":\"\"}");
}

TEST_F(CardReaderFixture, ReaderListsComeBackAsTheirResults)
{
    answerOk(QStringLiteral("GetCardService/getReaderNames"),
             QJsonObject{{QStringLiteral("1"), QStringLiteral("Desk")}, {QStringLiteral("2"), QStringLiteral("Gate")}});
    answerOk(QStringLiteral("GetCardService/getSerialReaders"), QJsonArray{QStringLiteral("COM1")});

    const auto names = run(client->getReaderNames({}));
    const auto serial = run(client->getSerialReaders());

    EXPECT_EQ(names->getResult(), (QMap<int, QString>{{1, QStringLiteral("Desk")}, {2, QStringLiteral("Gate")}}));
    EXPECT_EQ(serial->getResult(), QList<QString>{QStringLiteral("COM1")});
    EXPECT_EQ(sentBody(QStringLiteral("GetCardService/getSerialReaders")), "{}");
}

TEST_F(CardReaderFixture, APushedCardReachesTheReadCallbackOnItsContextThread)
{
    answerOk(QStringLiteral("GetCardService/readCardWithReader"));
    openPushChannel();
    remote_test::TestHolder holder;
    QMap<QString, QVariant> userData;
    bool onGui = false;
    int calls = 0;
    auto callback = common::CallbackHolder::createCallback<common::UserDataResponse>(
        &holder,
        [&](common::UserDataResponse response) {
            userData = response.userData_;
            onGui = small_client_test::onGuiThread();
            ++calls;
        },
        &holder.context);
    run(client->readCardWithReader(1, callback, {}));

    const QJsonObject card{{QStringLiteral("dataSet"), QJsonObject{{QStringLiteral("polymorphic_id"), 0}}},
                           {QStringLiteral("userData"), QJsonObject()}};
    server.pushCallback(callback->getToken().toString(), card, QStringLiteral("common::UserDataResponse"));
    server.pushCallback(callback->getToken().toString(), card, QStringLiteral("common::Other"));
    server.pushCallback(callback->getToken().toString(), card, QStringLiteral("common::UserDataResponse"));

    ASSERT_TRUE(remote_test::waitUntil([&] { return calls == 2; }));
    EXPECT_TRUE(onGui);
    EXPECT_TRUE(userData.isEmpty());
}
