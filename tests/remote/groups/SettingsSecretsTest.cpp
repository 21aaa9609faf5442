#include "tests/remote/groups/GroupSFixture.h"

#include <QJsonObject>

// The settings calls that carry credentials keep them out of the debug log: the stored SMTP password,
// the device password digest, camera passwords in a camera save and in the camera tab's reply, and a
// pushed change of a password setting.
namespace groups_secrets_test {

using namespace groups_test;
namespace common = orvane::common;
namespace db = orvane::db;

class SettingsSecretsTest : public GroupSFixture
{
protected:
    static void run(const std::shared_ptr<AsyncTask>& task)
    {
        task->runSync(false);
        if (task->getState() == AsyncTask::Failed) {
            try {
                task->throwStoredException();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
        ASSERT_EQ(task->getState(), AsyncTask::Finished);
    }
};

TEST_F(SettingsSecretsTest, DebugLogHoldsNoneOfTheSecrets)
{
    const QString smtpSecret = QStringLiteral("Smtp-9d2f");
    const QByteArray digest = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QString cameraSecret = QStringLiteral("Cam-51ab");
    const QString pushedSecret = QStringLiteral("Pushed-77c1");
    openPushChannel();
    const QByteArray done = "{\"code\":0,\"message\":\"\"}";
    for (const char* key : {"SettingsService/setValues", "SettingsAPIService/setDevicePassword",
                            "SettingsAPIService/saveDataForCamerasTab"})
        server.addAnswer(QString::fromLatin1(key), Answer::raw(done));

    run(settings->setValues({{static_cast<db::SettingsDataKey>(34), QVariant(smtpSecret)}}, common::CallerContext(), false));
    run(api->setDevicePassword(digest, common::CallerContext()));
    auto cameraSave = std::make_shared<common::DataSet>();
    run(api->saveDataForCamerasTab(cameraSave, common::CallerContext()));
    server.addAnswer(QStringLiteral("SettingsAPIService/getDataForCamerasTab"),
                     Answer::raw("{\"code\":0,\"message\":\"\",\"data\":{\"dataSet\":{\"token\":"
                                 "\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}},"
                                 "\"userData\":{\"recorder\":{\"type\":\"QString\",\"value\":\""
                                 + cameraSecret.toUtf8() + "\"}}}}"));
    const auto cameras = api->getDataForCamerasTab(common::CallerContext());
    run(cameras);
    EXPECT_EQ(cameras->getResult().userData_.value(QStringLiteral("recorder")).toString(), cameraSecret);

    QVariant pushed;
    QObject receiver;
    QObject::connect(settings->meta(), &common::details::ISettingsServiceMeta::valueChanged, &receiver,
                     [&pushed](db::SettingsDataKey, QVariant value) { pushed = value; });
    server.pushSignal(QStringLiteral("valueChanged"),
                      QJsonObject{{"key", "34"}, {"value", QJsonObject{{"type", "QString"}, {"value", pushedSecret}}}},
                      QString(), QStringLiteral("SettingsService"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return pushed.isValid(); }));
    EXPECT_EQ(pushed.toString(), pushedSecret);

    // The calls did reach the log, only without their secrets.
    const QString text = log.messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("SettingsService::setValues")));
    EXPECT_TRUE(text.contains(QStringLiteral("SettingsAPIService::getDataForCamerasTab")));
    EXPECT_TRUE(text.contains(QStringLiteral("Signal received in")));
    // The camera save's body (its change set holds camera and recorder passwords) is not logged at all.
    EXPECT_TRUE(text.contains(QStringLiteral("SettingsAPIService::saveDataForCamerasTab")));
    EXPECT_FALSE(text.contains(QStringLiteral("\"modifiedData\"")));
    for (const QString& secret : {smtpSecret, QString::fromLatin1(digest.toBase64()), cameraSecret,
                                  pushedSecret})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
}

} // namespace groups_secrets_test
