#include "app/password/ChangePasswordDialog.h"
#include "tests/support/WaitUntil.h"
#include "libs/common/ServerControlService.h"
#include "libs/core/session/AdminPreferenceCache.h"
#include "libs/core/session/AuthContext.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/resolveService.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "tests/support/FakeServer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace changepasswordtest {

using orvane::client::ChangePasswordDialog;
using orvane::client::InjectorHelper;
using orvane::client::core::MessageBoxPresenter;
using orvane::test::FakeServer;
using Answer = orvane::test::FakeServerScenario::Answer;

const QString changeKey = QStringLiteral("AuthenticationService/changePassword");
const QString emailKey = QStringLiteral("AuthenticationService/checkAdminEmailDuplication");

using orvane::test::waitUntil;

// The dialog of a logged-in "admin" over the real authentication client and the fake server.
class ChangePasswordDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.start();
        orvane::common::ServerConfiguration configuration;
        configuration.address = QStringLiteral("127.0.0.1");
        configuration.port = server.httpPort();
        configuration.signalingPort = server.wsPort();
        orvane::remote::RemoteServiceBase::setConfig(configuration);
        orvane::remote::RemoteServiceBase::initRemoteProxy();
        InjectorHelper::resetInstance();
        InjectorHelper::getInstance([] {
            sauce::Bindings bindings;
            bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
            bindings.bind<orvane::client::core::IAuthContext>().in<sauce::SessionScope>().to<orvane::client::core::AuthContext()>();
            bindings.bind<orvane::client::core::IAdminPreferenceCache>()
                .in<sauce::SessionScope>()
                .to<orvane::client::core::AdminPreferenceCache(orvane::client::core::IAuthContext)>();
            return std::make_shared<sauce::Injector>(bindings);
        });
        const auto helper = InjectorHelper::getInstance({});
        helper->enterSessionScope();
        taskService = orvane::client::resolveService<sqnd::common::AsyncTaskService>(helper);
        taskService->setMainThread(QThread::currentThread());
        orvane::client::resolveService<orvane::client::core::IAuthContext>(helper)->setLoginData(
            QStringLiteral("t"), QStringLiteral("admin"), 40, QStringLiteral("Admins"), QStringLiteral("Ada Operator"),
            QString(), QString(), 4, QStringLiteral("Acme"));
        preferences = orvane::client::resolveService<orvane::client::core::IAdminPreferenceCache>(helper);
        preferences->setEmail(QStringLiteral("ada@example.org"));
        authentication = std::make_shared<orvane::remote::RemoteAuthenticationService>(
            taskService, std::make_shared<orvane::common::ServerControlService>(),
            std::make_shared<orvane::remote::SignalClient>());
        MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
            boxes << request.title + QStringLiteral(": ") + request.text;
            return MessageBoxPresenter::Answer();
        });
    }

    void TearDown() override
    {
        dialog.reset();
        MessageBoxPresenter::setHandler({});
        taskService->shutdown(2000);
        InjectorHelper::resetInstance();
        server.stop();
    }

    ChangePasswordDialog& open(QMap<QString, QVariant> args = {})
    {
        dialog = std::make_unique<ChangePasswordDialog>(authentication, args);
        dialog->initialize();
        EXPECT_TRUE(waitUntil([&] { return dialog->isInitialized(); }));
        dialog->show();
        QCoreApplication::processEvents();
        return *dialog;
    }

    template <typename W>
    W* field(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }

    void type(const char* name, const QString& text) { field<QLineEdit>(name)->setText(text); }
    QString message() const { return dialog->getValidationLabel()->text(); }

    FakeServer server;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<orvane::client::core::IAdminPreferenceCache> preferences;
    std::shared_ptr<orvane::remote::RemoteAuthenticationService> authentication;
    std::unique_ptr<ChangePasswordDialog> dialog;
    QStringList boxes;
};

TEST_F(ChangePasswordDialogTest, PasswordChecksKeepTheDialogOpenWithTheirMessage)
{
    struct Row
    {
        bool forced;
        const char* newPassword;
        const char* confirm;
        const char* previous;
        const char* message;
    };
    const Row rows[] = {
        {true, "", "", "", "You must change your password."},
        {false, "abcd", "abcd", "", "Password must be 5-50 characters long."},
        {false, "abcdef", "abcdeF", "", "The password and its confirmation must be the same."},
        {false, "same-pw", "same-pw", "same-pw", "A previous password cannot be used as new password"},
    };
    for (const Row& row : rows) {
        QMap<QString, QVariant> args;
        if (row.forced)
            args.insert(QStringLiteral("MustChangePassword"), true);
        open(args);
        type("tbxOldPassword", QString::fromUtf8(row.previous));
        type("tbxNewPassword", QString::fromUtf8(row.newPassword));
        type("tbxConfirm", QString::fromUtf8(row.confirm));
        dialog->accept();
        QCoreApplication::processEvents();
        EXPECT_EQ(message(), QString::fromUtf8(row.message));
        EXPECT_TRUE(dialog->getValidationLabel()->isVisible()) << row.message;
        EXPECT_TRUE(dialog->isVisible()) << row.message;
        EXPECT_EQ(dialog->result(), 0) << row.message;
    }
    EXPECT_EQ(server.requests().size(), 0) << "nothing is sent while a check fails";
}

TEST_F(ChangePasswordDialogTest, ForcedModeShowsItsMessageAtOnce)
{
    open({{QStringLiteral("MustChangePassword"), true}, {QStringLiteral("OldPassword"), QStringLiteral("old-pw1")}});
    EXPECT_EQ(message(), QStringLiteral("You must change your password."));
    EXPECT_TRUE(dialog->getValidationLabel()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !field<QLineEdit>("tbxOldPassword")->isEnabled(); }));
    EXPECT_EQ(field<QLineEdit>("tbxOldPassword")->text(), QStringLiteral("old-pw1")) << "pre-filled and locked";
}

TEST_F(ChangePasswordDialogTest, ChangeSendsTheUserNameAndTwoDigestsNeverThePasswords)
{
    server.addAnswer(emailKey, Answer::ok());
    server.addAnswer(changeKey, Answer::ok());
    open();
    type("fullNameEdit", QStringLiteral("Ada Lovelace"));
    field<QComboBox>("languageComboBox")->setCurrentIndex(1);
    type("tbxOldPassword", QStringLiteral("old-pw1"));
    type("tbxNewPassword", QStringLiteral("new-pw22"));
    type("tbxConfirm", QStringLiteral("new-pw22"));
    dialog->accept();
    ASSERT_TRUE(waitUntil([&] { return dialog->result() == QDialog::Accepted; })) << message().toStdString();

    const auto sent = server.requestsFor(changeKey);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value(QStringLiteral("username")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(body.value(QStringLiteral("oldPass")).toString(), QStringLiteral("7909c2353346250526cf5dc126574799"));
    EXPECT_EQ(body.value(QStringLiteral("newPass")).toString(), QStringLiteral("64a68f4f8d42e7024c26e085e03f4330"));
    for (const auto& request : server.requests()) {
        EXPECT_FALSE(request.body.contains("new-pw22"));
        EXPECT_FALSE(request.body.contains("old-pw1"));
    }
    const auto check = server.requestsFor(emailKey);
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check.first().json().value(QStringLiteral("newEmailAddress")).toString(), QStringLiteral("ada@example.org"));
    EXPECT_EQ(boxes, QStringList({"Password changed: Your password is successfully changed."}));
    EXPECT_EQ(preferences->getFullName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(preferences->getLanguage(), QStringLiteral("Magyar"));
}

TEST_F(ChangePasswordDialogTest, WithoutANewPasswordOnlyThePreferencesAreSaved)
{
    server.addAnswer(emailKey, Answer::ok());
    open();
    type("email", QStringLiteral("ada.l@example.org"));
    dialog->accept();
    ASSERT_TRUE(waitUntil([&] { return dialog->result() == QDialog::Accepted; })) << message().toStdString();
    EXPECT_EQ(server.callCount(changeKey), 0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(preferences->getEmail(), QStringLiteral("ada.l@example.org"));
}

TEST_F(ChangePasswordDialogTest, AddressRefusedByTheServerIsReportedAndNothingIsSaved)
{
    server.addAnswer(emailKey, Answer::failure(409, QStringLiteral("taken")));
    open();
    type("email", QStringLiteral("bob@example.org"));
    type("tbxNewPassword", QStringLiteral("new-pw22"));
    type("tbxConfirm", QStringLiteral("new-pw22"));
    dialog->accept();
    ASSERT_TRUE(waitUntil([&] { return message() == QStringLiteral("Another operator already has this email address."); }))
        << message().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.callCount(changeKey), 0);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(preferences->getEmail(), QStringLiteral("ada@example.org"));

    // A failed call is no refusal: the address is not called taken.
    server.addAnswer(emailKey, Answer::httpStatus(503));
    dialog->accept();
    ASSERT_TRUE(waitUntil([&] { return message() != QStringLiteral("Another operator already has this email address."); }));
    EXPECT_EQ(server.callCount(changeKey), 0);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(ChangePasswordDialogTest, FormFollowsItsArgumentsAndTheCachedPreferences)
{
    preferences->setLanguage(QString());
    open({{QStringLiteral("EmailStart"), true}, {QStringLiteral("OldPassword"), QStringLiteral("old-pw1")}});
    EXPECT_EQ(preferences->getLanguage(), QStringLiteral("English")) << "an empty language is stored as English";
    EXPECT_EQ(field<QComboBox>("languageComboBox")->currentText(), QStringLiteral("English"));
    EXPECT_EQ(field<QComboBox>("languageComboBox")->itemData(1).toInt(), 50);
    EXPECT_EQ(field<QLineEdit>("fullNameEdit")->text(), QStringLiteral("Ada Operator"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(field<QLineEdit>("tbxOldPassword")->text().isEmpty()) << "the e-mail start does not pre-fill";
    EXPECT_TRUE(field<QLineEdit>("tbxOldPassword")->isEnabled());
    EXPECT_EQ(field<QLineEdit>("tbxNewPassword")->echoMode(), QLineEdit::Password);
}

TEST(ChangePasswordDigestTest, DigestIsLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(ChangePasswordDialog::passwordDigest(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(ChangePasswordDialog::passwordDigest(QStringLiteral("árvíztűrő")),
              QStringLiteral("4e84e9c8d11619d7472bc7037f375752"));
}

} // namespace changepasswordtest
