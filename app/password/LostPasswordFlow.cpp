#include "app/password/LostPasswordFlow.h"

#include "libs/common/APIException.h"
#include "libs/core/widgets/makeOverlaySpinnerOn.h"
#include "libs/tasks/AbstractTaskManager.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/services/IAuthenticationService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

namespace orvane::client {

namespace lostpassword_detail {

struct CodeMessage
{
    int code;
    const char* message;
};

// The first row whose code matches, else the fallback; translated in the login dialog's context.
QString messageFor(const std::exception_ptr& failure, std::initializer_list<CodeMessage> rows, const char* fallback)
{
    const std::optional<common::APIException::CodeAndMessage> error =
        common::APIException::extractFromExceptionPtr(failure);
    const char* message = fallback;
    if (error) {
        for (const CodeMessage& row : rows) {
            if (row.code == error->first) {
                message = row.message;
                break;
            }
        }
    }
    return QCoreApplication::translate("LoginDialog", message);
}

void setVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}

void clear(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits) {
        if (edit)
            edit->clear();
    }
}

} // namespace lostpassword_detail

using namespace lostpassword_detail;

LostPasswordFlow::LostPasswordFlow(Widgets widgets,
                                   std::shared_ptr<common::IAuthenticationService> authenticationService,
                                   sqnd::common::AbstractTaskManager* taskManager, QObject* parent)
    : QObject(parent)
    , ui(widgets)
    , authenticationService(std::move(authenticationService))
    , taskManager(taskManager)
{
}

void LostPasswordFlow::showResetRequestMode()
{
    if (ui.centerFrame)
        ui.centerFrame->setMaximumWidth(300);
    clear({ui.tfEmail});
    setVisible({ui.emailLabel, ui.tfEmail, ui.resetPasswordLoginFrame}, true);
    setVisible({ui.changePasswordLoginFrame, ui.passwordLabel, ui.tfPassword, ui.loginChangeDbFrame, ui.btnForgotPass,
                ui.passAgainLabel, ui.tfPassAgain, ui.tokenLabel, ui.tfToken},
               false);
    clear({ui.tfToken});
    currentMode = Mode::ResetRequest;
}

void LostPasswordFlow::requestPasswordReset()
{
    send(authenticationService->resetPassword(ui.tfUserName->text(), ui.tfEmail->text()),
         &LostPasswordFlow::onPasswordResetRequested, &LostPasswordFlow::onPasswordResetRequestFailed);
}

void LostPasswordFlow::submitLostPasswordChange()
{
    send(authenticationService->changeLostPassword(ui.tfToken->text(), ui.tfUserName->text(), ui.tfPassword->text(),
                                                   ui.tfPassAgain->text()),
         &LostPasswordFlow::onLostPasswordChanged, &LostPasswordFlow::onLostPasswordChangeFailed);
}

void LostPasswordFlow::send(const std::shared_ptr<sqnd::common::AsyncTask>& task, void (LostPasswordFlow::*succeeded)(),
                            void (LostPasswordFlow::*failed)(const std::shared_ptr<sqnd::common::AsyncTask>&))
{
    QPointer<LostPasswordFlow> self(this);
    task->onFailed(
            [self, failed](std::shared_ptr<sqnd::common::AsyncTask> ended) {
                if (self)
                    (self->*failed)(ended);
            },
            true)
        ->onFinished(
            [self, succeeded](std::shared_ptr<sqnd::common::AsyncTask>) {
                if (self)
                    (self.data()->*succeeded)();
            },
            true);
    task->addMaintainedObject(
        makeOverlaySpinnerOn(ui.dialog, true, QCoreApplication::translate("QObject", "Please wait..."), false), false);
    task->runManaged(taskManager, std::nullopt, sqnd::common::ManagedTaskBehaviour::WaitOnExit);
}

void LostPasswordFlow::onPasswordResetRequested()
{
    ui.errorLabel->setText(QCoreApplication::translate("LoginDialog", "Your token was sent to your email address."));
    showTokenMode();
}

void LostPasswordFlow::showTokenMode()
{
    fixCenterWidth(500);
    setVisible({ui.emailLabel, ui.tfEmail, ui.resetPasswordLoginFrame}, false);
    setVisible({ui.changePasswordLoginFrame, ui.passwordLabel}, true);
    clear({ui.tfPassword, ui.tfPassAgain, ui.tfToken});
    setVisible({ui.tfPassword, ui.passAgainLabel, ui.tfPassAgain, ui.tokenLabel, ui.tfToken}, true);
    currentMode = Mode::Token;
}

void LostPasswordFlow::onPasswordResetRequestFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    ui.errorLabel->setText(messageFor(task->getStoredException(),
                                      {{common::APIException::InvalidOperation.first,
                                        QT_TRANSLATE_NOOP("LoginDialog", "Unable to send e-mail. Password has not been changed.")},
                                       {10, QT_TRANSLATE_NOOP("LoginDialog", "Could not connect to server")},
                                       {11, QT_TRANSLATE_NOOP("LoginDialog", "Authentication error")},
                                       {common::APIException::InvalidData.first,
                                        QT_TRANSLATE_NOOP("LoginDialog", "Invalid username or e-mail")}},
                                      QT_TRANSLATE_NOOP("LoginDialog", "Unidentified error, e-mail not sent")));
}

void LostPasswordFlow::onLostPasswordChanged()
{
    ui.errorLabel->setText(QCoreApplication::translate("LoginDialog", "Password changed succesfully"));
    // The new password stays in its field, so the operator can log in at once.
    enterLoginMode();
}

void LostPasswordFlow::onLostPasswordChangeFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    ui.errorLabel->setText(messageFor(
        task->getStoredException(),
        {{common::APIException::InvalidData.first, QT_TRANSLATE_NOOP("LoginDialog", "Invalid username")},
         {common::APIException::UuidExpired.first, QT_TRANSLATE_NOOP("LoginDialog", "The given token expired")},
         {-50, QT_TRANSLATE_NOOP("LoginDialog", "The given token not found")},
         {-51, QT_TRANSLATE_NOOP("LoginDialog", "The given passwords do not match")}},
        QT_TRANSLATE_NOOP("LoginDialog", "Unknown error.")));
}

void LostPasswordFlow::showLoginMode()
{
    enterLoginMode();
    ui.errorLabel->clear();
}

void LostPasswordFlow::enterLoginMode()
{
    fixCenterWidth(300);
    setVisible({ui.emailLabel, ui.tfEmail, ui.resetPasswordLoginFrame, ui.changePasswordLoginFrame, ui.passAgainLabel,
                ui.tfPassAgain, ui.tokenLabel, ui.tfToken},
               false);
    setVisible({ui.passwordLabel, ui.tfPassword, ui.loginChangeDbFrame, ui.btnForgotPass}, true);
    currentMode = Mode::Login;
}

void LostPasswordFlow::fixCenterWidth(int width)
{
    if (!ui.centerFrame)
        return;
    ui.centerFrame->setMaximumWidth(width);
    ui.centerFrame->setMinimumWidth(width);
}

} // namespace orvane::client

#include "moc_LostPasswordFlow.cpp"
