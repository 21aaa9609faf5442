#include "app/password/LostPasswordFlow.h"
#include "tests/support/WaitUntil.h"
#include "libs/common/APIException.h"
#include "libs/common/ServerControlService.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/tasks/TaskManager.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "tests/support/FakeServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lostpasswordtest {

using orvane::client::LostPasswordFlow;
using orvane::common::APIException;
using orvane::test::FakeServer;
using Answer = orvane::test::FakeServerScenario::Answer;
using Mode = LostPasswordFlow::Mode;

const QString resetKey = QStringLiteral("AuthenticationService/resetPassword");
const QString changeKey = QStringLiteral("AuthenticationService/changeLostPassword");

using orvane::test::waitUntil;

// The login page's widgets of the flow, on a plain page, over the real authentication client.
class LostPasswordFlowTest : public ::testing::Test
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
        taskService = std::make_shared<sqnd::common::AsyncTaskService>();
        taskService->setMainThread(QThread::currentThread());
        authentication = std::make_shared<orvane::remote::RemoteAuthenticationService>(
            taskService, std::make_shared<orvane::common::ServerControlService>(),
            std::make_shared<orvane::remote::SignalClient>());
        manager = std::make_unique<sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>>(taskService);

        page = std::make_unique<QWidget>();
        LostPasswordFlow::Widgets& w = widgets;
        w.dialog = page.get();
        w.centerFrame = new QWidget(page.get());
        w.errorLabel = new QLabel(page.get());
        w.tfUserName = new QLineEdit(page.get());
        w.passwordLabel = new QLabel(page.get());
        w.tfPassword = new QLineEdit(page.get());
        w.passAgainLabel = new QLabel(page.get());
        w.tfPassAgain = new QLineEdit(page.get());
        w.tokenLabel = new QLabel(page.get());
        w.tfToken = new QLineEdit(page.get());
        w.emailLabel = new QLabel(page.get());
        w.tfEmail = new QLineEdit(page.get());
        w.btnForgotPass = new QPushButton(page.get());
        w.loginChangeDbFrame = new QWidget(page.get());
        w.resetPasswordLoginFrame = new QWidget(page.get());
        w.changePasswordLoginFrame = new QWidget(page.get());
        flow = std::make_unique<LostPasswordFlow>(widgets, authentication, manager.get());
        flow->showLoginMode();
        widgets.tfUserName->setText(QStringLiteral("admin"));
    }

    void TearDown() override
    {
        flow.reset();
        manager.reset();
        page.reset();
        taskService->shutdown(2000);
        server.stop();
    }

    // The widgets shown in the current mode, by their role.
    QStringList shown() const
    {
        const std::pair<const char*, QWidget*> all[] = {
            {"password", widgets.tfPassword},       {"passAgain", widgets.tfPassAgain},
            {"token", widgets.tfToken},             {"email", widgets.tfEmail},
            {"forgot", widgets.btnForgotPass},      {"loginFrame", widgets.loginChangeDbFrame},
            {"resetFrame", widgets.resetPasswordLoginFrame}, {"changeFrame", widgets.changePasswordLoginFrame},
        };
        QStringList names;
        for (const auto& [name, widget] : all) {
            if (!widget->isHidden())
                names << QString::fromLatin1(name);
        }
        return names;
    }

    bool waitForMessage(const QString& text) { return waitUntil([&] { return widgets.errorLabel->text() == text; }); }

    void enterTokenMode()
    {
        server.addAnswer(resetKey, Answer::ok());
        flow->showResetRequestMode();
        widgets.tfEmail->setText(QStringLiteral("admin@example.org"));
        flow->requestPasswordReset();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Your token was sent to your email address.")));
        server.clearRequests();
    }

    FakeServer server;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<orvane::remote::RemoteAuthenticationService> authentication;
    std::unique_ptr<sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>> manager;
    std::unique_ptr<QWidget> page;
    LostPasswordFlow::Widgets widgets;
    std::unique_ptr<LostPasswordFlow> flow;
};

TEST_F(LostPasswordFlowTest, ForgotPasswordShowsTheRequestFormAndKeepsTheUserName)
{
    widgets.tfEmail->setText(QStringLiteral("old@example.org"));
    widgets.tfToken->setText(QStringLiteral("old-token"));
    widgets.errorLabel->setText(QStringLiteral("Invalid username or password."));
    flow->showResetRequestMode();

    EXPECT_EQ(flow->mode(), Mode::ResetRequest);
    EXPECT_EQ(shown(), QStringList({"email", "resetFrame"}));
    EXPECT_TRUE(widgets.tfEmail->text().isEmpty());
    EXPECT_TRUE(widgets.tfToken->text().isEmpty());
    EXPECT_EQ(widgets.tfUserName->text(), QStringLiteral("admin"));
    EXPECT_EQ(widgets.errorLabel->text(), QStringLiteral("Invalid username or password.")) << "the error line keeps its text";
}

TEST_F(LostPasswordFlowTest, AcceptedRequestSendsNameAndAddressAndOpensTheTokenForm)
{
    server.addAnswer(resetKey, Answer::ok());
    flow->showResetRequestMode();
    widgets.tfEmail->setText(QStringLiteral("admin@example.org"));
    widgets.tfPassword->setText(QStringLiteral("stale"));
    flow->requestPasswordReset();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Your token was sent to your email address.")));

    const auto request = server.waitForRequest(resetKey);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->json().value(QStringLiteral("username")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(request->json().value(QStringLiteral("email")).toString(), QStringLiteral("admin@example.org"));
    EXPECT_EQ(flow->mode(), Mode::Token);
    EXPECT_EQ(shown(), QStringList({"password", "passAgain", "token", "changeFrame"}));
    EXPECT_TRUE(widgets.tfPassword->text().isEmpty());
    EXPECT_EQ(widgets.centerFrame->minimumWidth(), 500);
    EXPECT_EQ(widgets.centerFrame->maximumWidth(), 500);
    EXPECT_EQ(widgets.tfUserName->text(), QStringLiteral("admin"));
}

TEST_F(LostPasswordFlowTest, RefusedRequestExplainsByCodeAndStaysInTheRequestForm)
{
    const std::pair<Answer, const char*> rows[] = {
        {Answer::failure(APIException::InvalidOperation.first, QStringLiteral("x")), "Unable to send e-mail. Password has not been changed."},
        {Answer::failure(10, QStringLiteral("x")), "Could not connect to server"},
        {Answer::failure(11, QStringLiteral("x")), "Authentication error"},
        {Answer::failure(APIException::InvalidData.first, QStringLiteral("x")), "Invalid username or e-mail"},
        {Answer::failure(77, QStringLiteral("x")), "Unidentified error, e-mail not sent"},
        {Answer::httpStatus(500), "Unidentified error, e-mail not sent"},
    };
    flow->showResetRequestMode();
    for (const auto& [answer, message] : rows) {
        server.addAnswer(resetKey, answer);
        widgets.errorLabel->clear();
        widgets.tfEmail->setText(QStringLiteral("admin@example.org"));
        flow->requestPasswordReset();
        EXPECT_TRUE(waitForMessage(QString::fromLatin1(message))) << message;
        EXPECT_EQ(flow->mode(), Mode::ResetRequest) << message;
        EXPECT_EQ(widgets.tfEmail->text(), QStringLiteral("admin@example.org"));
    }
}

TEST_F(LostPasswordFlowTest, AcceptedChangeReturnsToLoginWithTheNewPasswordFilledIn)
{
    enterTokenMode();
    server.addAnswer(changeKey, Answer::ok());
    widgets.tfToken->setText(QStringLiteral("8d2f"));
    widgets.tfPassword->setText(QStringLiteral("new-secret"));
    widgets.tfPassAgain->setText(QStringLiteral("new-secret"));
    flow->submitLostPasswordChange();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Password changed succesfully")));

    const auto request = server.waitForRequest(changeKey);
    ASSERT_TRUE(request);
    const QJsonObject body = request->json();
    EXPECT_EQ(body.value(QStringLiteral("uuid")).toString(), QStringLiteral("8d2f"));
    EXPECT_EQ(body.value(QStringLiteral("username")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(body.value(QStringLiteral("password")).toString(), QStringLiteral("new-secret"));
    EXPECT_EQ(body.value(QStringLiteral("passwordAgain")).toString(), QStringLiteral("new-secret"));
    EXPECT_EQ(flow->mode(), Mode::Login);
    EXPECT_EQ(shown(), QStringList({"password", "forgot", "loginFrame"}));
    EXPECT_EQ(widgets.tfPassword->text(), QStringLiteral("new-secret"));
    EXPECT_EQ(widgets.centerFrame->maximumWidth(), 300);
}

TEST_F(LostPasswordFlowTest, RefusedChangeExplainsByCodeAndKeepsWhatWasTyped)
{
    enterTokenMode();
    const std::pair<Answer, const char*> rows[] = {
        {Answer::failure(APIException::InvalidData.first, QStringLiteral("x")), "Invalid username"},
        {Answer::failure(APIException::UuidExpired.first, QStringLiteral("x")), "The given token expired"},
        {Answer::failure(-50, QStringLiteral("x")), "The given token not found"},
        {Answer::failure(-51, QStringLiteral("x")), "The given passwords do not match"},
        {Answer::failure(3, QStringLiteral("x")), "Unknown error."},
        {Answer::dropConnection(), "Unknown error."},
    };
    for (const auto& [answer, message] : rows) {
        server.addAnswer(changeKey, answer);
        widgets.errorLabel->clear();
        widgets.tfToken->setText(QStringLiteral("8d2f"));
        widgets.tfPassword->setText(QStringLiteral("one"));
        widgets.tfPassAgain->setText(QStringLiteral("two"));
        flow->submitLostPasswordChange();
        EXPECT_TRUE(waitForMessage(QString::fromLatin1(message))) << message;
        EXPECT_EQ(flow->mode(), Mode::Token) << message;
        EXPECT_EQ(widgets.tfToken->text(), QStringLiteral("8d2f"));
        EXPECT_EQ(widgets.tfPassAgain->text(), QStringLiteral("two"));
    }
}

TEST_F(LostPasswordFlowTest, EitherLoginButtonReturnsToLoginAndEmptiesTheErrorLine)
{
    flow->showResetRequestMode();
    widgets.errorLabel->setText(QStringLiteral("Invalid username or e-mail"));
    flow->showLoginMode();
    EXPECT_EQ(shown(), QStringList({"password", "forgot", "loginFrame"}));
    EXPECT_TRUE(widgets.errorLabel->text().isEmpty());

    enterTokenMode();
    flow->showLoginMode();
    EXPECT_EQ(flow->mode(), Mode::Login);
    EXPECT_EQ(shown(), QStringList({"password", "forgot", "loginFrame"}));
    EXPECT_TRUE(widgets.errorLabel->text().isEmpty());
}

} // namespace lostpasswordtest
