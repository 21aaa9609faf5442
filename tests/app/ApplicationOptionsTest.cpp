// The application's own command-line options.
#include "app/ApplicationOptions.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using orvane::client::ApplicationOptions;

struct OptionCase
{
    QStringList arguments;
    QString userName;
    QString password;
    QString connection;
    bool threadWatcher;
};

class ApplicationOptionsTest : public ::testing::TestWithParam<OptionCase>
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<QSettings>(dir.path() + QStringLiteral("/s.conf"), QSettings::IniFormat);
        settings->setValue(QStringLiteral("lastLoggedInAdmin"), QStringLiteral("stored.admin"));
    }
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

TEST_P(ApplicationOptionsTest, Scan)
{
    const OptionCase& c = GetParam();
    const ApplicationOptions options = ApplicationOptions::scan(c.arguments, *settings);
    EXPECT_EQ(options.autoLoginUserName, c.userName);
    EXPECT_EQ(options.autoLoginPassword, c.password);
    EXPECT_EQ(options.autoLoginConnection, c.connection);
    EXPECT_EQ(options.threadWatcher, c.threadWatcher);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationOptionsTest,
    ::testing::Values(
        OptionCase{{"client", "--USERNAME", "Admin", "--Connection", "Main Site"}, "Admin", "", "Main Site", false},
        OptionCase{{"client", "--username"}, "", "", "", false},
        // A value is whatever follows the name, another option name included.
        OptionCase{{"client", "--username", "--password", "secret"}, "--password", "secret", "", false},
        OptionCase{{"client", "--username", "a", "--lastuser"}, "stored.admin", "", "", false},
        OptionCase{{"client", "--username", "a", "--username", "b", "--threadwatcher"}, "b", "", "", true}));

TEST(ApplicationOptionsStandaloneTest, LastUserWithoutStoredNameKeepsTheGivenOne)
{
    QTemporaryDir dir;
    QSettings empty(dir.path() + QStringLiteral("/e.conf"), QSettings::IniFormat);
    const ApplicationOptions options = ApplicationOptions::scan({"client", "--username", "a", "--lastuser"}, empty);
    EXPECT_EQ(options.autoLoginUserName, QStringLiteral("a"));
}

TEST(ApplicationOptionsStandaloneTest, MultipleInstancesAnywhere)
{
    EXPECT_TRUE(ApplicationOptions::hasMultipleInstances({"client", "--logfile", "--MultipleInstances"}));
    EXPECT_FALSE(ApplicationOptions::hasMultipleInstances({"client", "--logfile", "a.log"}));
}

TEST(ApplicationOptionsStandaloneTest, PasswordIsWipedFromTheArgumentVector)
{
    std::vector<std::string> storage{"client", "--password", "topsecret", "--username", "admin"};
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    ApplicationOptions::wipePasswordArguments(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(std::string(argv[2]).find("topsecret"), std::string::npos);
    EXPECT_EQ(std::strlen(argv[2]), std::strlen("topsecret"));
    EXPECT_STREQ(argv[4], "admin");
}
