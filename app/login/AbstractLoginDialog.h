#pragma once

#include "app/ILoginDialog.h"
#include "app/login/AutoLoginParams.h"
#include "libs/common/DatabaseNode.h"
#include "libs/services/CallerContext.h"
#include "libs/core/window/ILoginDialog.h"
#include "libs/core/screens/ValidatedBase.h"
#include "libs/tasks/TaskManager.h"
#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/LoginProvider.h"
#include "serialization/records/LoginResponse.h"

#include <QList>
#include <QLocale>
#include <QPair>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QPushButton;
class QSettings;
class QStackedWidget;
class QTimer;
class QNetworkAccessManager;

namespace orvane::common {
class IAuthenticationService;
}

namespace sqnd::common {
class AsyncTaskService;
template <typename T>
class AsyncFunction;
} // namespace sqnd::common

namespace orvane::client::core {
class ClientPluginLoader;
class IClientHookRegistry;
} // namespace orvane::client::core

namespace orvane::client {

// The logic of getting an administrator in: the password and external-provider logins, the
// checks of the login response, the company choice, the known-server list with its form, and
// the automatic login from the command line. Every widget is reached through an accessor that
// the concrete dialog implements over its form. The application learns what happened only from
// the signals and reads the session values afterwards.
class AbstractLoginDialog : public orvane::client::ILoginDialog,
                            public orvane::client::ValidatedBase,
                            public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>,
                            public orvane::client::core::ILoginDialog
{
    Q_OBJECT

public:
    // (code, detail) of a failed login, connection test or connection loss.
    using LoginError = QPair<int, QString>;
    using LoginResult = QPair<bool, std::optional<LoginError>>;
    using ConnectionTestAction = std::function<std::shared_ptr<sqnd::common::AsyncFunction<LoginResult>>()>;

    // How long the redirect listener of an external login waits for the browser.
    static constexpr int ExternalLoginTimeLimitMs = 300000;
    // Tests shorten the wait; 0 or less restores the limit above.
    static void setExternalLoginTimeLimit(int milliseconds);
    static constexpr int ConnectionTestTimeoutMs = 3000;

    AbstractLoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager);
    ~AbstractLoginDialog() override;

    void markClosedByApplication() override;
    void markConnectionLost() override;
    bool handleAutoLogin(const QString& userName, const QString& password, const QString& connection) override;
    QString getLoginName() const override;
    QString getLoginPassword() const override;
    // The session no longer needs the typed password (after the forced password change).
    void forgetLoginPassword();

    const common::LoginResponse& getLoginResponse() const override { return loginResponse; }
    const common::CompanyAndRelatedAdminGroup& getSelectedCompany() const override { return selectedCompany; }
    const QList<common::CompanyAndRelatedAdminGroup>& getCompanies() const override { return companies; }
    const LoginResult& getLastLoginResult() const { return lastLoginResult; }
    const common::DatabaseNode& getCurrentEntry() const { return currentEntry; }
    const QList<common::DatabaseNode>& getRecentConnections() const { return recentConnections; }
    const QString& getServerVersion() const { return serverVersion; }

    // The text for a login result; for the incompatible-version error it may also relabel and
    // show the download buttons.
    QString loginErrorText(bool success, const std::optional<LoginError>& error);

    void reloadRecentConnections();
    void reloadRecentDatabases();
    void selectConnectionType(int index);
    void testServerConnection(std::function<void()> onSuccess);
    void updateConnectionNameLabel();
    void downloadClientInstaller();
    // The installer address for a server version; empty when the version is no dotted number.
    static QString clientInstallerUrl(const QString& serverVersion);
    // Host of the maker's software downloads.
    static QString softwareDownloadHost();

    // Widgets of the concrete form.
    virtual QStackedWidget* getStackedWidget() = 0;
    virtual QStackedWidget* getConnectionStackedWidget() = 0;
    virtual QStackedWidget* getLoginStackedWidget() = 0;
    virtual QListWidget* getRecentList() = 0;
    virtual QComboBox* getCompanyComboBox() = 0;
    virtual QLabel* getErrorLabel() = 0;
    virtual QLabel* getConnectionTestResultLabel() = 0;
    virtual QLabel* getConnectionOkLabel() = 0;
    virtual QLabel* getConnectionNameLabel() = 0;
    virtual QLineEdit* getUserNameEdit() = 0;
    virtual QLineEdit* getPasswordEdit() = 0;
    virtual QLineEdit* getServerNameEdit() = 0;
    virtual QLineEdit* getServerUrlEdit() = 0;
    virtual QLineEdit* getServerPortEdit() = 0;
    virtual QLineEdit* getServerSignalingPortEdit() = 0;
    virtual QComboBox* getConnectionTypeComboBox() = 0;
    virtual QPushButton* getChangeServerButton() = 0;
    virtual QPushButton* getSelectCompanyButton() = 0;
    virtual QList<QWidget*> getDownloadClientButtons() = 0;
    virtual void setPasswordLoginVisible(bool visible) = 0;
    virtual void setOidcLoginVisible(bool visible) = 0;

public Q_SLOTS:
    void switchToLoginScreen() override;
    void switchToServerSelector() override;
    void switchToCompanySelector() override;
    bool handleAutoLogin(orvane::client::AutoLoginParams params);
    void doLogin(QString userName, QString password);
    void doOIDCLogin();
    void doExternalLogin(orvane::common::CallerContext context);
    void onLoginResponse(orvane::common::LoginResponse response);
    void loadLoginProviders();
    virtual void onReturnKeyPressed() = 0;
    void onLogInButtonClicked();
    void onCompanyChosen();
    void onChangeDatabaseButtonClicked();
    void onBackButtonPressed();
    void recentListSelectionHandler();
    void deleteItem(orvane::common::DatabaseNode node);
    void showInShell(QString path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Language sent with every login ("English", "Magyar").
    QString loginLanguage() const;
    void applyLoginProviders(const QList<common::LoginProvider>& providers);
    void startExternalLoginFlow(int port, const QString& authorizationEndpoint, const QString& tokenEndpoint,
                                const QString& clientIdentifier);
    void onExternalLoginStatus(int status);
    void releaseExternalLoginFlow();
    void failExternalLoginDiscovery();
    void rejectLogin(const QString& message, int code, const QString& detail);
    void forgetSession();
    void selectCompanyOnServer(const common::CallerContext& context);
    void connectChosenEntry(common::DatabaseNode node);
    void runConnectionSwitch(const AutoLoginParams& params);
    void showConnectionTestResult(const LoginResult& result, const std::function<void()>& onSuccess);
    void showConnectionTestTimeout();
    // Whether the entry may be stored as current: for certificates the system does not trust
    // (levels 2 and 3) the operator confirms the server's certificate fingerprint first.
    bool confirmServerCertificate(common::DatabaseNode& node);
    common::DatabaseNode entryFromForm();
    common::CallerContext callerContext(int companyId) const;
    int companyIdForContext();
    void setDownloadButtonsVisible(bool visible);
    static std::optional<LoginError> serverErrorOf(const std::exception_ptr& exception);
    void holdSpinner(const std::shared_ptr<sqnd::common::AsyncTask>& task);

    int* currentLanguage = nullptr;
    std::function<void(QLocale::Language)> languageManager;
    bool closedByApplication = false;
    common::LoginResponse loginResponse;
    QList<common::CompanyAndRelatedAdminGroup> companies;
    common::CompanyAndRelatedAdminGroup selectedCompany;
    LoginResult lastLoginResult{true, std::nullopt};
    QList<QWidget*> languageButtons;
    // The database-control service is resolved by the application once its interface exists;
    // the dialog itself does not use it.
    std::shared_ptr<common::IAuthenticationService> authenticationService;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<core::ClientPluginLoader> pluginLoader;
    std::shared_ptr<core::IClientHookRegistry> hookRegistry;
    QList<common::DatabaseNode> recentConnections;
    common::DatabaseNode currentEntry;
    QString loginName;
    QString loginPassword;
    ConnectionTestAction connectionTestAction;
    QString providerDescription;
    QNetworkAccessManager* fileDownloader = nullptr;
    QPointer<QOAuthHttpServerReplyHandler> replyHandler;
    QPointer<QOAuth2AuthorizationCodeFlow> oauthFlow;
    QPointer<QTimer> externalLoginTimer;
    QString codeVerifier;
    static int externalLoginTimeLimit;
    std::optional<QString> versionOverride;
    QSettings* settings = nullptr;
    QString serverVersion;
};

} // namespace orvane::client
