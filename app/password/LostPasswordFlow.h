#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sqnd::common {
class AbstractTaskManager;
class AsyncTask;
} // namespace sqnd::common

namespace orvane::common {
class IAuthenticationService;
}

namespace orvane::client {

// The forgotten-password path of the login page: asking the server to mail a token for a user
// name and e-mail address, then changing the password with that token. The page switches among
// three modes (login, reset request, token) by showing and hiding the widgets it is given;
// nothing of the flow is stored, the token travels only through the operator's mailbox.
class LostPasswordFlow : public QObject
{
    Q_OBJECT
public:
    // The login page's widgets the flow works on (owned by the page).
    struct Widgets
    {
        QWidget* dialog = nullptr; // covered by the spinner while a request runs
        QWidget* centerFrame = nullptr;
        QLabel* errorLabel = nullptr;
        QLineEdit* tfUserName = nullptr;
        QLabel* passwordLabel = nullptr;
        QLineEdit* tfPassword = nullptr;
        QLabel* passAgainLabel = nullptr;
        QLineEdit* tfPassAgain = nullptr;
        QLabel* tokenLabel = nullptr;
        QLineEdit* tfToken = nullptr;
        QLabel* emailLabel = nullptr;
        QLineEdit* tfEmail = nullptr;
        QWidget* btnForgotPass = nullptr;
        QWidget* loginChangeDbFrame = nullptr;
        QWidget* resetPasswordLoginFrame = nullptr;
        QWidget* changePasswordLoginFrame = nullptr;
    };

    enum class Mode
    {
        Login,
        ResetRequest,
        Token
    };

    LostPasswordFlow(Widgets widgets, std::shared_ptr<common::IAuthenticationService> authenticationService,
                     sqnd::common::AbstractTaskManager* taskManager, QObject* parent = nullptr);

    Mode mode() const { return currentMode; }

public Q_SLOTS:
    // "Forgot password?": to the reset-request mode.
    void showResetRequestMode();
    // Sends the user name and e-mail address; the server mails a token.
    void requestPasswordReset();
    // Sends the token with the new password twice.
    void submitLostPasswordChange();
    // Back to the login mode, error line emptied.
    void showLoginMode();

private:
    void onPasswordResetRequested();
    void onPasswordResetRequestFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task);
    void onLostPasswordChanged();
    void onLostPasswordChangeFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task);
    void send(const std::shared_ptr<sqnd::common::AsyncTask>& task, void (LostPasswordFlow::*succeeded)(),
              void (LostPasswordFlow::*failed)(const std::shared_ptr<sqnd::common::AsyncTask>&));
    void showTokenMode();
    void enterLoginMode();
    void fixCenterWidth(int width);

    Widgets ui;
    std::shared_ptr<common::IAuthenticationService> authenticationService;
    sqnd::common::AbstractTaskManager* taskManager = nullptr;
    Mode currentMode = Mode::Login;
};

} // namespace orvane::client
