#include "app/login/LoginDialog.h"

#include "app/password/LostPasswordFlow.h"
#include "libs/core/session/IClientHookRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orvane::client {

LoginDialog::LoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager)
    : LoginDialogBase<Ui::LoginDialog>(currentLanguage, std::move(languageManager))
{
    LostPasswordFlow::Widgets widgets;
    widgets.dialog = this;
    widgets.centerFrame = ui->centerFrame;
    widgets.errorLabel = ui->errorLabel;
    widgets.tfUserName = ui->tfUserName;
    widgets.passwordLabel = ui->passwordLabel;
    widgets.tfPassword = ui->tfPassword;
    widgets.passAgainLabel = ui->passAgainLabel;
    widgets.tfPassAgain = ui->tfPassAgain;
    widgets.tokenLabel = ui->tokenLabel;
    widgets.tfToken = ui->tfToken;
    widgets.emailLabel = ui->emailLabel;
    widgets.tfEmail = ui->tfEmail;
    widgets.btnForgotPass = ui->btnForgotPass;
    widgets.loginChangeDbFrame = ui->loginChangeDbFrame;
    widgets.resetPasswordLoginFrame = ui->resetPasswordLoginFrame;
    widgets.changePasswordLoginFrame = ui->changePasswordLoginFrame;
    lostPasswordFlow = new LostPasswordFlow(widgets, authenticationService, this, this);
    initializeValidation();
    connect(ui->btnForgotPass, &QPushButton::clicked, this, &LoginDialog::on_btnForgotPass_clicked);
    if (hookRegistry)
        hookRegistry->registerLoginDialog(this);
    setPasswordLoginVisible(true);
    ui->horizontalFrame->hide();
    connect(ui->btnOidcLogin, &QPushButton::clicked, this, &AbstractLoginDialog::doOIDCLogin);
    connect(ui->btnlogout, &QPushButton::clicked, this, &AbstractLoginDialog::logoutRequested);
    connect(ui->selectCompanyButton, &QPushButton::clicked, this, &AbstractLoginDialog::onCompanyChosen);

    ui->btnDownloadClientInstaller->hide();
    ui->btnDownloadClientInstaller->setProperty("type", "link");
    ui->btnDownloadClientInstaller->setProperty("errorLabel", "true");
    ui->btnDownloadClientInstaller->setProperty("bg", "dark");
    connect(ui->btnDownloadClientInstaller, &QPushButton::clicked, this, &AbstractLoginDialog::downloadClientInstaller);
    ui->btnDownloadClientInstaller_2->hide();
    ui->btnDownloadClientInstaller_2->setProperty("type", "link");
    ui->btnDownloadClientInstaller_2->setProperty("errorLabel", "true");
    connect(ui->btnDownloadClientInstaller_2, &QPushButton::clicked, this,
            &AbstractLoginDialog::downloadClientInstaller);
    connect(ui->switchToLoginButton, &QPushButton::clicked, this, &LoginDialog::showLoginMode);
    connect(ui->switchToLoginButton2, &QPushButton::clicked, this, &LoginDialog::showLoginMode);
}

LoginDialog::~LoginDialog() = default;

QStackedWidget* LoginDialog::getLoginStackedWidget()
{
    return ui->stackedWidget_3;
}

QComboBox* LoginDialog::getCompanyComboBox()
{
    return ui->companyComboBox;
}

QPushButton* LoginDialog::getSelectCompanyButton()
{
    return ui->selectCompanyButton;
}

QList<QWidget*> LoginDialog::getDownloadClientButtons()
{
    return {ui->btnDownloadClientInstaller, ui->btnDownloadClientInstaller_2};
}

void LoginDialog::setPasswordLoginVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->tfUserName, ui->tfPassword, ui->usernameLabel,
                                                           ui->passwordLabel, ui->btnLogIn, ui->btnForgotPass})
        widget->setVisible(visible);
}

void LoginDialog::setOidcLoginVisible(bool visible)
{
    ui->horizontalFrame->setVisible(visible);
    if (!visible)
        return;
    const QString label =
        QJsonDocument::fromJson(providerDescription.toUtf8()).object().value(QStringLiteral("label")).toString();
    if (!label.isEmpty())
        ui->btnOidcLogin->setText(label);
}

void LoginDialog::on_btnForgotPass_clicked()
{
    lostPasswordFlow->showResetRequestMode();
}

void LoginDialog::showLoginMode()
{
    lostPasswordFlow->showLoginMode();
}

void LoginDialog::requestPasswordReset()
{
    lostPasswordFlow->requestPasswordReset();
}

void LoginDialog::submitLostPasswordChange()
{
    lostPasswordFlow->submitLostPasswordChange();
}

} // namespace orvane::client

#include "moc_LoginDialog.cpp"
