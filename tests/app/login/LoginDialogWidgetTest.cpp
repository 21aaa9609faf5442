// The login dialog's own widgets: the known-server list and its rows, the texts of login
// results, languages, footer, loginProviderEntry visibility, closing, and the automatic login's server
// switch. No request reaches a server here.

#include "app/login/RecentDatabasesItem.h"
#include "tests/app/login/LoginDialogFixture.h"
#include "tests/support/LogCapture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;
using orvane::common::LoginProvider;
using orvane::client::AbstractLoginDialog;
using orvane::client::RecentDatabasesItem;

namespace h6loginwidget {

LoginProvider loginProviderEntry(const QString& key, bool enabled, const QString& data = QString())
{
    LoginProvider entry;
    entry.key_ = key;
    entry.supportsAdmins_ = enabled;
    entry.data_ = data;
    return entry;
}

// Counts emissions of one signal.
struct LoginSignalCounter
{
    template <typename Sender, typename Signal>
    LoginSignalCounter(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, sender, [this]() { ++count; });
    }
    bool waitFor(int expected, int timeoutMs) const
    {
        QElapsedTimer timer;
        timer.start();
        while (count < expected && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return count >= expected;
    }
    int count = 0;
};

} // namespace h6loginwidget

using namespace h6loginwidget;

class RecentDatabasesItemTest : public orvane::test::LoginDialogFixture
{
};

TEST_F(RecentDatabasesItemTest, ShowsNameAndTheLastPartOfTheAddress)
{
    struct Row
    {
        QString address;
        QString expected;
    };
    const Row rows[] = {
        {QStringLiteral("server.example"), QStringLiteral("server.example:8080;8081")},
        {QStringLiteral("a/b/"), QStringLiteral(":8080;8081")},
        {QStringLiteral("x/y/host"), QStringLiteral("host:8080;8081")},
    };
    for (const Row& row : rows) {
        RecentDatabasesItem item;
        item.setNode(serverEntry(QStringLiteral("Main"), row.address, 8080, 8081));
        EXPECT_EQ(item.findChild<QLabel*>(QStringLiteral("connectionLabel"))->text(), row.expected) << row.address.toStdString();
        EXPECT_EQ(item.findChild<QLabel*>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Main"));
        EXPECT_EQ(item.toolTip(), row.address);
    }
}

TEST_F(RecentDatabasesItemTest, RemovalAsksFirstButTheMenuActionDoesNot)
{
    RecentDatabasesItem item;
    item.setNode(serverEntry(QStringLiteral("Main"), QStringLiteral("server.example"), 1, 2));
    QList<DatabaseNode> deletions;
    QObject::connect(&item, &RecentDatabasesItem::deleteMe, &item,
                     [&deletions](const DatabaseNode& node) { deletions.append(node); });

    answer = QMessageBox::No;
    item.findChild<QPushButton*>(QStringLiteral("removeDbItemButton"))->click();
    EXPECT_EQ(deletions.size(), 0);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), QStringLiteral("Remove item: Are you sure you want to remove this item?"));

    answer = QMessageBox::Yes;
    item.findChild<QPushButton*>(QStringLiteral("removeDbItemButton"))->click();
    ASSERT_EQ(deletions.size(), 1);
    EXPECT_EQ(deletions.first().name, QStringLiteral("Main"));

    for (QAction* action : item.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Remove from list"))
            action->trigger();
    EXPECT_EQ(deletions.size(), 2);
    EXPECT_EQ(questions.size(), 2);
}

class ServerListTest : public orvane::test::LoginDialogFixture
{
};

TEST_F(ServerListTest, ChoosingARowFillsTheFormAndConnectingMakesItCurrent)
{
    persist(serverEntry(QStringLiteral("Second"), QStringLiteral("second.example"), 9000, 9001, 7));
    persist(serverEntry(QStringLiteral("First"), QStringLiteral("first.example"), 8000, 8001, 0));
    auto& login = makeDialog();
    login.switchToServerSelector();
    auto* list = child<QListWidget>("recentDatabasesList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(child<QLineEdit>("serverNameEdit")->text(), QStringLiteral("First"));
    EXPECT_EQ(child<QComboBox>("connectionTypeComboBox")->currentText(), QStringLiteral("HTTP"));

    list->setCurrentRow(1);
    EXPECT_EQ(child<QLineEdit>("serverNameEdit")->text(), QStringLiteral("Second"));
    EXPECT_EQ(child<QLineEdit>("serverUrlEdit")->text(), QStringLiteral("second.example"));
    EXPECT_EQ(child<QLineEdit>("serverPortEdit")->text(), QStringLiteral("9000"));
    EXPECT_EQ(child<QLineEdit>("serverSignalingPortEdit")->text(), QStringLiteral("9001"));
    // A level outside 0..3 leaves the connection type as it was.
    EXPECT_EQ(child<QComboBox>("connectionTypeComboBox")->currentText(), QStringLiteral("HTTPS"));

    LoginSignalCounter selected(&login, &AbstractLoginDialog::serverSelected);
    auto* row = qobject_cast<RecentDatabasesItem*>(list->itemWidget(list->item(1)));
    ASSERT_NE(row, nullptr);
    row->findChild<QPushButton*>(QStringLiteral("selectDbItemButton"))->click();
    EXPECT_EQ(selected.count, 1);
    const QList<DatabaseNode> stored = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.first().name, QStringLiteral("Second"));
    EXPECT_TRUE(stored.first().used);
    EXPECT_TRUE(stored.first().lastUsed.isValid());
    EXPECT_TRUE(child<QLabel>("connectionName")->text().endsWith(QStringLiteral("Second")));
}

TEST_F(ServerListTest, RemovingEntriesUpdatesStoreAndList)
{
    persist(serverEntry(QStringLiteral("Old"), QStringLiteral("old.example"), 1, 2));
    persist(serverEntry(QStringLiteral("Main"), QStringLiteral("main.example"), 3, 4));
    auto& login = makeDialog();
    login.switchToServerSelector();
    auto* list = child<QListWidget>("recentDatabasesList");
    answer = QMessageBox::Yes;
    for (int remaining = 1; remaining >= 0; --remaining) {
        auto* row = qobject_cast<RecentDatabasesItem*>(list->itemWidget(list->item(0)));
        ASSERT_NE(row, nullptr);
        row->findChild<QPushButton*>(QStringLiteral("removeDbItemButton"))->click();
        EXPECT_EQ(list->count(), remaining);
        EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().size(), remaining);
    }
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(ServerListTest, ConnectionNameFallsBackToTheCurrentServer)
{
    auto& empty = makeDialog();
    empty.updateConnectionNameLabel();
    EXPECT_EQ(child<QLabel>("connectionName")->text(), QStringLiteral("Connection name: "));
    dialog.reset();

    persist(serverEntry(QStringLiteral("Main"), QStringLiteral("main.example"), 3, 4));
    auto& known = makeDialog();
    known.updateConnectionNameLabel();
    EXPECT_EQ(child<QLabel>("connectionName")->text(), QStringLiteral("Connection name: Main"));
}

TEST_F(ServerListTest, LostConnectionIsShownOnTheServerSide)
{
    auto& login = makeDialog();
    login.markConnectionLost();
    login.switchToServerSelector();
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    EXPECT_FALSE(child<QLabel>("connectionTestResult")->isHidden());
    EXPECT_EQ(child<QLabel>("connectionTestResult")->text(), QStringLiteral("The connection with the server was lost."));
}

TEST_F(ServerListTest, ChangeServerButtonLeavesForTheSelector)
{
    auto& login = makeDialog();
    LoginSignalCounter leaving(&login, &AbstractLoginDialog::goingToSelectServer);
    child<QPushButton>("changeButton")->click();
    EXPECT_EQ(leaving.count, 1);
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    EXPECT_EQ(child<QPushButton>("changeButton")->text(), QStringLiteral("Change server"));
}

class LoginTextsTest : public orvane::test::LoginDialogFixture
{
};

TEST_F(LoginTextsTest, ResultCodesGiveTheirTexts)
{
    auto& login = makeDialog();
    struct Row
    {
        int code;
        QString detail;
        QString text;
    };
    const Row rows[] = {
        {1, {}, QStringLiteral("Invalid username or password.")},
        {2, {}, QStringLiteral("Brute-force protection active. Please try again later.")},
        {1500, {}, QStringLiteral("The server supplied an invalid SSL certificate.")},
        {1600, {}, QStringLiteral("No operator exists with given LDAP identifier.")},
        {-1, QStringLiteral("Unknown error"), QStringLiteral("Unknown error occurred during the connection.")},
        {-2, {}, QStringLiteral("Cannot connect to auth server.")},
        {-3, {}, QStringLiteral("This client is incompatible with the server.")},
        {-4, QStringLiteral("Maps"), QStringLiteral("Plugin required to connect: Maps")},
        {-5, QStringLiteral("Maps"), QStringLiteral("Server missing required plugin: Maps")},
        {-6, {}, QStringLiteral("No authentication token received.")},
        {-7, {}, QStringLiteral("There are no available companies for this operator.")},
        {-8, {}, QStringLiteral("Signal socket is unreachable.")},
        {-9, {}, QStringLiteral("The connection with the server was lost.")},
        {1400, QStringLiteral("no version here"), QStringLiteral("This client is incompatible with the server.")},
        {42, {}, QStringLiteral("Unknown error occurred during the connection.")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(login.loginErrorText(false, AbstractLoginDialog::LoginError(row.code, row.detail)), row.text) << row.code;
    EXPECT_EQ(login.loginErrorText(false, std::nullopt), QStringLiteral("Unknown error occurred during the connection."));
    EXPECT_EQ(login.loginErrorText(true, AbstractLoginDialog::LoginError(1, {})), QString());
}

TEST_F(LoginTextsTest, IncompatibleServerVersionLabelsTheDownloadButtons)
{
    auto& login = makeDialog();
    EXPECT_TRUE(child<QPushButton>("btnDownloadClientInstaller")->isHidden());
    const QString text = login.loginErrorText(
        false, AbstractLoginDialog::LoginError(1400, QStringLiteral("Server requires client version '2.5.1'")));
    EXPECT_EQ(text, QStringLiteral("This client is incompatible with the server (v2.5.1)."));
    for (const char* name : {"btnDownloadClientInstaller", "btnDownloadClientInstaller_2"}) {
        EXPECT_FALSE(child<QPushButton>(name)->isHidden()) << name;
        EXPECT_EQ(child<QPushButton>(name)->text(), QStringLiteral("Download Client v2.5.1 Installer")) << name;
    }
    EXPECT_EQ(login.getServerVersion(), QStringLiteral("2.5.1"));
}

TEST_F(LoginTextsTest, InstallerAddressTakesOnlyADottedVersion)
{
    EXPECT_TRUE(AbstractLoginDialog::clientInstallerUrl(QStringLiteral("3.1.4 - build 7"))
                    .endsWith(QStringLiteral("/software/3_1_4/OrvaneEnterpriseClientInstaller-3_1_4-windows_x86-64.exe")));
    EXPECT_TRUE(AbstractLoginDialog::clientInstallerUrl(QStringLiteral("3.1.4 - build 7")).startsWith(QStringLiteral("https://")));
    for (const QString& refused : {QStringLiteral("2.5/../../evil"), QStringLiteral("1.0?x=1"), QString()})
        EXPECT_TRUE(AbstractLoginDialog::clientInstallerUrl(refused).isEmpty()) << refused.toStdString();
}

TEST_F(LoginTextsTest, FooterEndsInTheVersionOrItsReplacement)
{
    auto& login = makeDialog();
    EXPECT_TRUE(child<QLabel>("loginSunLabel")->text().endsWith(QStringLiteral("version ") + orvane::common::AppConfig::VersionNumber));
    login.setVersionText(QStringLiteral("x"));
    EXPECT_TRUE(child<QLabel>("loginSunLabel")->text().endsWith(QStringLiteral("version x")));
    EXPECT_EQ(child<QLabel>("dbchangeSunLabel")->text(), child<QLabel>("loginSunLabel")->text());
}

TEST_F(LoginTextsTest, LanguageButtonsFollowTheLanguage)
{
    language = QLocale::Hungarian;
    auto& login = makeDialog();
    QList<QPushButton*> buttons;
    for (QPushButton* button : login.findChildren<QPushButton*>())
        if (button->property("login-flag-button").toString() == QStringLiteral("true"))
            buttons.append(button);
    ASSERT_EQ(buttons.size(), 4);
    auto selected = [&](const QString& icon) {
        QStringList values;
        for (QPushButton* button : buttons)
            if (button->property("login-flag-icon").toString() == icon)
                values.append(button->property("login-flag-selected").toString());
        return values;
    };
    EXPECT_EQ(selected(QStringLiteral("hu")), QStringList({QStringLiteral("true"), QStringLiteral("true")}));
    EXPECT_EQ(selected(QStringLiteral("us")), QStringList({QStringLiteral("false"), QStringLiteral("false")}));

    child<QLineEdit>("tfUserName")->setText(QStringLiteral("admin"));
    child<QLineEdit>("tfPassword")->setText(QStringLiteral("typed"));
    login.markConnectionLost();
    for (QPushButton* button : buttons)
        if (button->property("login-flag-icon").toString() == QStringLiteral("us")) {
            button->click();
            break;
        }
    EXPECT_EQ(selected(QStringLiteral("hu")), QStringList({QStringLiteral("false"), QStringLiteral("false")}));
    EXPECT_EQ(selected(QStringLiteral("us")), QStringList({QStringLiteral("true"), QStringLiteral("true")}));
    EXPECT_EQ(language, static_cast<int>(QLocale::English));
    EXPECT_EQ(switchedTo, QList<QLocale::Language>({QLocale::English}));
    EXPECT_EQ(child<QLineEdit>("tfUserName")->text(), QStringLiteral("admin"));
    EXPECT_EQ(child<QLineEdit>("tfPassword")->text(), QStringLiteral("typed"));
    EXPECT_EQ(child<QLabel>("errorLabel")->text(), QStringLiteral("The connection with the server was lost."));
}

TEST_F(LoginTextsTest, ProvidersDecideTheVisibleLoginMethods)
{
    struct Row
    {
        QList<LoginProvider> providers;
        bool password;
        bool external;
        QString buttonText;
    };
    const QString labelled = QStringLiteral(R"({"label":"Company SSO","url":"https://idp.example/x","port":7000})");
    const QString unlabelled = QStringLiteral(R"({"label":"","url":"https://idp.example/x"})");
    const Row rows[] = {
        {{loginProviderEntry(QStringLiteral("Orvane"), true), loginProviderEntry(QStringLiteral("OpenIDConnect"), false, labelled)}, true, false,
         QStringLiteral("OpenID Connect Login")},
        {{loginProviderEntry(QStringLiteral("Orvane"), false), loginProviderEntry(QStringLiteral("OpenIDConnect"), true, labelled)}, false, true,
         QStringLiteral("Company SSO")},
        {{loginProviderEntry(QStringLiteral("Orvane"), false), loginProviderEntry(QStringLiteral("OpenIDConnect"), false)}, false, false,
         QStringLiteral("OpenID Connect Login")},
        {{}, false, false, QStringLiteral("OpenID Connect Login")},
        {{loginProviderEntry(QStringLiteral("OpenIDConnect"), true, unlabelled), loginProviderEntry(QStringLiteral("Other"), true)}, false, true,
         QStringLiteral("OpenID Connect Login")},
    };
    int index = 0;
    for (const Row& row : rows) {
        auto& login = makeDialog();
        login.applyLoginProviders(row.providers);
        for (const char* name : {"tfUserName", "tfPassword", "usernameLabel", "passwordLabel", "btnLogIn", "btnForgotPass"})
            EXPECT_EQ(!child<QWidget>(name)->isHidden(), row.password) << index << " " << name;
        EXPECT_EQ(!child<QWidget>("horizontalFrame")->isHidden(), row.external) << index;
        EXPECT_EQ(child<QPushButton>("btnOidcLogin")->text(), row.buttonText) << index;
        dialog.reset();
        ++index;
    }
}

TEST_F(LoginTextsTest, EscapeAsksToCloseUnlessTheApplicationCloses)
{
    auto& login = makeDialog();
    login.show();
    LoginSignalCounter closeRequests(&login, &AbstractLoginDialog::closeRequested);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    login.keyPressEvent(&escape);
    EXPECT_EQ(closeRequests.count, 1);
    EXPECT_TRUE(login.isVisible());
    login.close();
    EXPECT_EQ(closeRequests.count, 2);
    EXPECT_TRUE(login.isVisible());
    login.markClosedByApplication();
    login.close();
    EXPECT_EQ(closeRequests.count, 2);
    EXPECT_FALSE(login.isVisible());
}

class AutoLoginSwitchTest : public orvane::test::LoginDialogFixture
{
};

TEST_F(AutoLoginSwitchTest, NamedServerIsMadeCurrentBeforeTheLogin)
{
    persist(serverEntry(QStringLiteral("Other"), QStringLiteral("other.example"), 1, 2));
    persist(serverEntry(QStringLiteral("Main"), QStringLiteral("main.example"), 3, 4));
    auto& login = makeDialog();
    login.switchToServerSelector();
    LoginSignalCounter leaving(&login, &AbstractLoginDialog::goingToSelectServer);
    LoginSignalCounter selected(&login, &AbstractLoginDialog::serverSelected);
    EXPECT_FALSE(login.handleAutoLogin(QStringLiteral("admin"), QString(), QStringLiteral("Other")));
    EXPECT_EQ(leaving.count, 1);
    EXPECT_TRUE(selected.waitFor(1, 3000));
    EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().first().name, QStringLiteral("Other"));

    // The next call finds the server set and fills in the user name.
    EXPECT_TRUE(login.handleAutoLogin(QStringLiteral("admin"), QString(), QStringLiteral("Other")));
    EXPECT_EQ(child<QLineEdit>("tfUserName")->text(), QStringLiteral("admin"));
    EXPECT_TRUE(child<QLineEdit>("tfPassword")->text().isEmpty());
}

TEST_F(AutoLoginSwitchTest, UnknownServerIsReportedAndNothingSwitches)
{
    persist(serverEntry(QStringLiteral("Main"), QStringLiteral("main.example"), 3, 4));
    auto& login = makeDialog();
    login.switchToServerSelector();
    orvane::test::LogCapture log;
    LoginSignalCounter selected(&login, &AbstractLoginDialog::serverSelected);
    EXPECT_FALSE(login.handleAutoLogin(QStringLiteral("admin"), QString(), QStringLiteral("Nowhere")));
    EXPECT_TRUE(log.waitFor(QStringLiteral("No connection with name"), 3000));
    EXPECT_EQ(selected.count, 0);
    EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().first().name, QStringLiteral("Main"));
}
