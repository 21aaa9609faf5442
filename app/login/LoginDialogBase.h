#pragma once

#include "app/login/AbstractLoginDialog.h"
#include "libs/common/AppConfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStyle>

#include <stdexcept>

namespace orvane::client {

// The concrete dialog over a designer form: builds the form, hands its widgets to the logic and
// wires its buttons. Texts set here are translated in the short context "LoginDialog".
template <typename Form>
class LoginDialogBase : public AbstractLoginDialog
{
public:
    LoginDialogBase(int* currentLanguage, std::function<void(QLocale::Language)> languageManager)
        : AbstractLoginDialog(currentLanguage, std::move(languageManager))
        , ui(new Form)
    {
        initUi();
    }

    ~LoginDialogBase() override { delete ui; }

    void changeLanguage(QLocale::Language language) override
    {
        *currentLanguage = language;
        languageManager(language);
        const QString serverName = ui->serverNameEdit->text();
        const QString userName = ui->tfUserName->text();
        const QString password = ui->tfPassword->text();
        ui->retranslateUi(this);
        ui->serverNameEdit->setText(serverName);
        ui->tfUserName->setText(userName);
        ui->tfPassword->setText(password);
        ui->changeButton->setText(codeText(QT_TRANSLATE_NOOP("LoginDialog", "Change server")));
        ui->recentlyUsedLabel->setText(codeText(QT_TRANSLATE_NOOP("LoginDialog", "Recently used servers")));
        ui->connectionTestResult->setText(loginErrorText(lastLoginResult.first, lastLoginResult.second));
        ui->errorLabel->setText(loginErrorText(lastLoginResult.first, lastLoginResult.second));
        ui->loginSunLabel->setText(footerText());
        ui->dbchangeSunLabel->setText(ui->loginSunLabel->text());
        selectConnectionType(ui->connectionTypeComboBox->currentIndex());
        const QString icon = languageMap[language];
        for (QWidget* button : languageButtons)
            setFlagSelected(button, button->property("login-flag-icon").toString() == icon);
        updateConnectionNameLabel();
    }

    void setVersionText(QString text) override
    {
        versionOverride = text;
        ui->loginSunLabel->setText(footerText());
        ui->dbchangeSunLabel->setText(ui->loginSunLabel->text());
    }

    QStackedWidget* getStackedWidget() override { return ui->stackedWidget; }
    QStackedWidget* getConnectionStackedWidget() override { return ui->stackedWidget_2; }
    QListWidget* getRecentList() override { return ui->recentDatabasesList; }
    QLabel* getErrorLabel() override { return ui->errorLabel; }
    QLabel* getConnectionTestResultLabel() override { return ui->connectionTestResult; }
    QLabel* getConnectionOkLabel() override { return ui->connectionOkLabel; }
    QLabel* getConnectionNameLabel() override { return ui->connectionName; }
    QLineEdit* getUserNameEdit() override { return ui->tfUserName; }
    QLineEdit* getPasswordEdit() override { return ui->tfPassword; }
    QLineEdit* getServerNameEdit() override { return ui->serverNameEdit; }
    QLineEdit* getServerUrlEdit() override { return ui->serverUrlEdit; }
    QLineEdit* getServerPortEdit() override { return ui->serverPortEdit; }
    QLineEdit* getServerSignalingPortEdit() override { return ui->serverSignalingPortEdit; }
    QComboBox* getConnectionTypeComboBox() override { return ui->connectionTypeComboBox; }
    QPushButton* getChangeServerButton() override { return ui->changeButton; }

    void onReturnKeyPressed() override
    {
        if (ui->changePasswordLoginFrame->isVisible())
            submitLostPasswordChange();
        else if (ui->resetPasswordLoginFrame->isVisible())
            requestPasswordReset();
        else
            onLogInButtonClicked();
    }

    // Password reset by e-mail token; the concrete dialog sends the requests.
    virtual void requestPasswordReset() = 0;
    virtual void submitLostPasswordChange() = 0;

    virtual QString footerText()
    {
        return QStringLiteral("\u00a9 %1 Sundquill Solutions | ").arg(QDate::currentDate().year(), 0, 10)
               + common::AppConfig::getProductEditionString() + QLatin1Char(' ')
               + codeText(QT_TRANSLATE_NOOP("LoginDialog", "version"))
               + QLatin1Char(' ') + (versionOverride ? *versionOverride : common::AppConfig::VersionNumber);
    }

protected:
    static QString codeText(const char* text) { return QCoreApplication::translate("LoginDialog", text); }

    virtual void initLanguages()
    {
        addLanguage(QStringLiteral("hu"), QLocale::Hungarian, QStringLiteral("Magyar"));
        addLanguage(QStringLiteral("us"), QLocale::English, QStringLiteral("English"));
    }

    virtual void initUi()
    {
        ui->setupUi(this);
        qDebug() << "AbstractLoginDialog::initUi";
        ui->page1->setObjectName(QStringLiteral("loginDialog"));
        ui->page2->setObjectName(QStringLiteral("dbChangeDialog"));
        ui->btnForgotPass->setCursor(Qt::PointingHandCursor);
        setWindowFlags(Qt::WindowCloseButtonHint);
        ui->changeButton->setText(codeText(QT_TRANSLATE_NOOP("LoginDialog", "Change server")));
        ui->recentlyUsedLabel->setText(codeText(QT_TRANSLATE_NOOP("LoginDialog", "Recently used servers")));
        ui->connectionOkLabel->hide();
        ui->loginSunLabel->setText(footerText());
        ui->dbchangeSunLabel->setText(ui->loginSunLabel->text());
        // The flags stand side by side at the left, however wide the row.
        ui->languageFrame->layout()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui->languageFrame_2->layout()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        initLanguages();
        for (QWidget* hidden : {static_cast<QWidget*>(ui->emailLabel), static_cast<QWidget*>(ui->tfEmail),
                                static_cast<QWidget*>(ui->passAgainLabel), static_cast<QWidget*>(ui->tfPassAgain),
                                static_cast<QWidget*>(ui->tokenLabel), static_cast<QWidget*>(ui->tfToken),
                                static_cast<QWidget*>(ui->resetPasswordLoginFrame),
                                static_cast<QWidget*>(ui->changePasswordLoginFrame)})
            hidden->hide();
        ui->errorLabel->setProperty("bg", "dark");

        QObject::connect(ui->connectToServerButton, &QPushButton::clicked, this, [this]() { onBackButtonPressed(); });
        QObject::connect(ui->serverTestButton, &QPushButton::clicked, this, [this]() { testServerConnection([]() {}); });
        QObject::connect(ui->recentDatabasesList, &QListWidget::itemSelectionChanged, this,
                         [this]() { recentListSelectionHandler(); });
        QObject::connect(ui->recentDatabasesList, &QListWidget::doubleClicked, this, [this](const QModelIndex& index) {
            ui->recentDatabasesList->selectionModel()->select(index, QItemSelectionModel::Select);
            onBackButtonPressed();
        });
        QObject::connect(ui->btnLogIn, &QPushButton::clicked, this, [this]() { onLogInButtonClicked(); });
        QObject::connect(ui->changeButton, &QPushButton::clicked, this, [this]() { onChangeDatabaseButtonClicked(); });
        QObject::connect(ui->resetPasswordButton, &QPushButton::clicked, this, [this]() { requestPasswordReset(); });
        QObject::connect(ui->changePasswordBtn, &QPushButton::clicked, this, [this]() { submitLostPasswordChange(); });
        ui->horizontalLayout_columns->setStretch(0, 1);
        ui->horizontalLayout_columns->setStretch(1, 1);
        QSizePolicy policy = ui->connectionTestResult->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        ui->connectionTestResult->setSizePolicy(policy);
        ui->connectionTestResult->hide();

        reloadRecentDatabases();
        ui->stackedWidget->setCurrentIndex(0);
        selectConnectionType(1);
        ui->tfUserName->setFocus();
        updateConnectionNameLabel();
    }

    void addLanguage(const QString& flagIcon, QLocale::Language language, const QString& displayName)
    {
        if (!currentLanguage || !languageManager)
            throw std::runtime_error("No language manager!");
        ui->languageFrame->layout()->addWidget(makeLanguageButton(flagIcon, language, displayName));
        ui->languageFrame_2->layout()->addWidget(makeLanguageButton(flagIcon, language, displayName));
    }

    void onLanguageButtonClicked(QLocale::Language language, QWidget* clicked)
    {
        changeLanguage(language);
        const QVariant icon = clicked->property("login-flag-icon");
        for (QWidget* button : languageButtons)
            setFlagSelected(button, button->property("login-flag-icon") == icon);
    }

    Form* ui = nullptr;
    QMap<int, QString> languageMap;

private:
    static void setFlagSelected(QWidget* button, bool selected)
    {
        button->setProperty("login-flag-selected", selected ? "true" : "false");
        button->style()->unpolish(button);
        button->style()->polish(button);
    }

    QPushButton* makeLanguageButton(const QString& flagIcon, QLocale::Language language, const QString& displayName)
    {
        auto* button = new QPushButton(this);
        button->setProperty("login-flag-selected", *currentLanguage == language ? "true" : "false");
        button->setProperty("login-flag-icon", flagIcon);
        button->setProperty("login-flag-button", "true");
        button->style()->unpolish(button);
        button->style()->polish(button);
        button->ensurePolished();
        button->setToolTip(displayName);
        languageButtons.append(button);
        languageMap.insert(language, flagIcon);
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, language, button]() { onLanguageButtonClicked(language, button); });
        return button;
    }
};

} // namespace orvane::client
