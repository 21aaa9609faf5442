// Known servers in the settings store, and the language keys of the Localizer.
#include "libs/common/DatabaseHelper.h"
#include "libs/common/Localizer.h"

#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;

namespace {

DatabaseNode knownServer(const QString& name, const QString& address, int port)
{
    DatabaseNode node;
    node.kind = DatabaseNode::ServerKind;
    node.securityLevel = 0;
    node.name = name;
    node.address = address;
    node.port = port;
    node.signalingPort = port + 1;
    node.used = true;
    node.lastUsed = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 12, 345));
    return node;
}

} // namespace

class DatabaseHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.path() + QStringLiteral("/store.conf");
        DatabaseHelper::settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
    }
    void TearDown() override { DatabaseHelper::settings.reset(); }

    QTemporaryDir dir;
    QString file;
};

TEST_F(DatabaseHelperTest, EmptyStoreHasNoCurrentServer)
{
    EXPECT_TRUE(DatabaseHelper::getRecentDatabaseConnections().isEmpty());
    EXPECT_FALSE(DatabaseHelper::getCurrentDatabaseConnection().has_value());
}

TEST_F(DatabaseHelperTest, PersistedEntryBecomesCurrentAndSurvivesARestart)
{
    DatabaseNode first = knownServer(QStringLiteral("Main"), QStringLiteral("srv1"), 8080);
    first.certificateFingerprint = QStringLiteral("ab12");
    DatabaseHelper::persistDatabaseConnection(first);
    DatabaseHelper::persistDatabaseConnection(knownServer(QStringLiteral("Backup"), QStringLiteral("srv2"), 9090));
    DatabaseHelper::persistDatabaseConnection(first);

    // A new store object on the same file sees the same list, current entry first.
    DatabaseHelper::settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
    const QList<DatabaseNode> nodes = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.at(0), first);
    EXPECT_EQ(nodes.at(1).name, QStringLiteral("Backup"));
    ASSERT_TRUE(DatabaseHelper::getCurrentDatabaseConnection().has_value());
    EXPECT_EQ(*DatabaseHelper::getCurrentDatabaseConnection(), first);
}

TEST_F(DatabaseHelperTest, SameNameReplacesTheEntry)
{
    DatabaseHelper::persistDatabaseConnection(knownServer(QStringLiteral("Main"), QStringLiteral("old"), 1));
    DatabaseHelper::persistDatabaseConnection(knownServer(QStringLiteral("Main"), QStringLiteral("new"), 2));
    const QList<DatabaseNode> nodes = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_EQ(nodes.first().address, QStringLiteral("new"));
}

TEST_F(DatabaseHelperTest, DeletingTheCurrentEntryLeavesNoCurrentServer)
{
    const DatabaseNode main = knownServer(QStringLiteral("Main"), QStringLiteral("srv1"), 8080);
    DatabaseHelper::persistDatabaseConnection(knownServer(QStringLiteral("Other"), QStringLiteral("srv2"), 1));
    DatabaseHelper::persistDatabaseConnection(main);
    DatabaseHelper::deleteDatabaseConnection(main);
    EXPECT_FALSE(DatabaseHelper::getCurrentDatabaseConnection().has_value());
    ASSERT_EQ(DatabaseHelper::getRecentDatabaseConnections().size(), 1);
    EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().first().name, QStringLiteral("Other"));
}

TEST_F(DatabaseHelperTest, StoreHoldsNoSecrets)
{
    DatabaseHelper::persistDatabaseConnection(knownServer(QStringLiteral("Main"), QStringLiteral("srv1"), 8080));
    DatabaseHelper::settings->sync();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray text = stored.readAll().toLower();
    EXPECT_TRUE(text.contains("knownservers"));
    EXPECT_FALSE(text.contains("password"));
}

TEST_F(DatabaseHelperTest, ConnectionTestReachesThePushChannelPort)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    DatabaseNode node = knownServer(QStringLiteral("Main"), QStringLiteral("127.0.0.1"), 1);
    node.signalingPort = listener.serverPort();
    EXPECT_TRUE(DatabaseHelper::testServerConnection(node));
    listener.close();
    EXPECT_FALSE(DatabaseHelper::testServerConnection(node, 1000));
    node.signalingPort = 0;
    EXPECT_FALSE(DatabaseHelper::testServerConnection(node));
}

TEST(LocalizerTest, LanguageKeys)
{
    using orvane::common::Localizer;
    const std::pair<QLocale::Language, const char*> table[] = {
        {QLocale::Czech, "cs"}, {QLocale::Hungarian, "hu"}, {QLocale::Italian, "it"},
        {QLocale::Polish, "pl"}, {QLocale::English, "en"}};
    for (const auto& [language, key] : table) {
        EXPECT_EQ(Localizer::getLanguageKeyForLocale(QLocale(language)), QLatin1String(key));
        EXPECT_EQ(Localizer::getLocaleForLanguageKey(QLatin1String(key)).language(), language);
    }
    EXPECT_EQ(Localizer::getNativeCapitalizedForLanguageKey(QStringLiteral("hu")), QStringLiteral("Magyar"));
}
