#pragma once

#include "app/login/LoginDialogBase.h"
#include "ui_LoginDialog.h"

namespace orvane::client {

class LostPasswordFlow;

// The login dialog of the client: the one instance of LoginDialogBase over its form, with the
// company page, the visibility of the two login methods and the password-reset modes.
class LoginDialog : public LoginDialogBase<Ui::LoginDialog>
{
    Q_OBJECT

public:
    LoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager);
    ~LoginDialog() override;

    QStackedWidget* getLoginStackedWidget() override;
    QComboBox* getCompanyComboBox() override;
    QPushButton* getSelectCompanyButton() override;
    QList<QWidget*> getDownloadClientButtons() override;
    void setPasswordLoginVisible(bool visible) override;
    void setOidcLoginVisible(bool visible) override;

    void requestPasswordReset() override;
    void submitLostPasswordChange() override;
    // Back to the login mode of the login page.
    virtual void showLoginMode();

public Q_SLOTS:
    void on_btnForgotPass_clicked();

private:
    LostPasswordFlow* lostPasswordFlow = nullptr;
};

} // namespace orvane::client
