#include "app/login/AbstractLoginDialog.h"
#include "libs/remote/CertificatePinning.h"

#include "app/ServerProbe.h"
#include "app/login/RecentDatabasesItem.h"
#include "libs/common/APIException.h"
#include "libs/common/AppConfig.h"
#include "libs/common/DatabaseHelper.h"
#include "libs/common/Localizer.h"
#include "libs/common/ServerConfiguration.h"
#include "libs/core/session/ClientPluginLoader.h"
#include "libs/core/session/IClientHookRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/widgets/makeOverlaySpinnerOn.h"
#include "libs/injector/Named.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/services/IAuthenticationService.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSslSocket>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <experimental/optional>

namespace orvane::client {

namespace loginDialogDetail {

const char* const TextContext = "orvane::client::AbstractLoginDialog";
const char* const UnknownErrorText = QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog",
                                                       "Unknown error occurred during the connection.");
const char* const IncompatibleText =
    QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "This client is incompatible with the server.");
const char* const IncompatibleVersionText =
    QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "This client is incompatible with the server (v%1).");
const char* const DownloadButtonText =
    QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Download Client v%1 Installer");
const char* const AuthServerText = QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Cannot connect to auth server.");
const char* const InvalidCredentialsText =
    QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Invalid username or password.");

struct ErrorTextRow
{
    int code;
    const char* text;
    bool withDetail;
};

// Texts of the login results by code; 1400 is worked out separately.
const ErrorTextRow ErrorTexts[] = {
    {1, InvalidCredentialsText, false},
    {2, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Brute-force protection active. Please try again later."), false},
    {1500, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "The server supplied an invalid SSL certificate."), false},
    {1600, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "No operator exists with given LDAP identifier."), false},
    {-2, AuthServerText, false},
    {-3, IncompatibleText, false},
    {-4, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Plugin required to connect: "), true},
    {-5, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Server missing required plugin: "), true},
    {-6, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "No authentication token received."), false},
    {-7, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "There are no available companies for this operator."), false},
    {-8, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "Signal socket is unreachable."), false},
    {-9, QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "The connection with the server was lost."), false},
};

struct ConnectionTypeRow
{
    const char* text;
    int securityLevel;
};

const ConnectionTypeRow ConnectionTypes[] = {
    {QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "HTTP"), 0},
    {QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "HTTPS"), 1},
    {QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "HTTPS (self-signed)"), 2},
    {QT_TRANSLATE_NOOP("orvane::client::AbstractLoginDialog", "HTTPS (internal)"), 3},
};

QString translated(const char* text)
{
    return QCoreApplication::translate(TextContext, text);
}

// Outside addresses of the external login: https, or http to this computer only.
bool isAllowedExternalUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

QByteArray base64Url(const QByteArray& data)
{
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace loginDialogDetail


AbstractLoginDialog::AbstractLoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager)
    : client::ILoginDialog(nullptr)
    , currentLanguage(currentLanguage)
    , languageManager(std::move(languageManager))
    , serverVersion(common::AppConfig::ApiVersionNumber)
{
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    authenticationService =
        resolveService<sauce::Named<common::IAuthenticationService, common::svctag::ServiceProxy>>(helper);
    taskService = resolveService<sqnd::common::AsyncTaskService>(helper);
    pluginLoader = resolveService<core::ClientPluginLoader>(helper);
    hookRegistry = resolveService<core::IClientHookRegistry>(helper);
    setTaskService(taskService);
    settings = new QSettings(this);
    fileDownloader = new QNetworkAccessManager(this);
    reloadRecentConnections();
}

AbstractLoginDialog::~AbstractLoginDialog() = default;

int AbstractLoginDialog::externalLoginTimeLimit = AbstractLoginDialog::ExternalLoginTimeLimitMs;

void AbstractLoginDialog::setExternalLoginTimeLimit(int milliseconds)
{
    externalLoginTimeLimit = milliseconds > 0 ? milliseconds : ExternalLoginTimeLimitMs;
}

// ---- Session values ----

void AbstractLoginDialog::markClosedByApplication()
{
    closedByApplication = true;
}

void AbstractLoginDialog::markConnectionLost()
{
    lastLoginResult = {false, LoginError(-9, QString())};
}

QString AbstractLoginDialog::getLoginName() const
{
    return loginName;
}

QString AbstractLoginDialog::getLoginPassword() const
{
    return loginPassword;
}

void AbstractLoginDialog::forgetLoginPassword()
{
    loginPassword.clear();
}

QString AbstractLoginDialog::loginLanguage() const
{
    const QLocale locale(currentLanguage ? static_cast<QLocale::Language>(*currentLanguage) : QLocale::English,
                         QLocale::AnyCountry);
    return common::Localizer::getNativeCapitalizedForLanguageKey(common::Localizer::getLanguageKeyForLocale(locale));
}

common::CallerContext AbstractLoginDialog::callerContext(int companyId) const
{
    // The session token travels in the request header; the context names the company.
    common::CallerContext context;
    context.companyId_ = companyId;
    return context;
}

std::optional<AbstractLoginDialog::LoginError> AbstractLoginDialog::serverErrorOf(const std::exception_ptr& exception)
{
    if (!exception)
        return std::nullopt;
    try {
        std::rethrow_exception(exception);
    } catch (const common::APIException& error) {
        return LoginError(error.getCode(), error.getMessage());
    } catch (...) {
        return std::nullopt;
    }
}

void AbstractLoginDialog::holdSpinner(const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    task->addMaintainedObject(makeOverlaySpinnerOn(this, true, QObject::tr("Please wait..."), false), false);
}

QString AbstractLoginDialog::loginErrorText(bool success, const std::optional<LoginError>& error)
{
    if (success)
        return QString();
    if (!error)
        return loginDialogDetail::translated(loginDialogDetail::UnknownErrorText);
    const int code = error->first;
    const QString& detail = error->second;
    if (code == 1400) {
        static const QRegularExpression versionPattern(QStringLiteral("'[0-9]+(\\.[0-9]+)+'"));
        const QRegularExpressionMatch match = versionPattern.match(detail);
        if (!match.hasMatch())
            return loginDialogDetail::translated(loginDialogDetail::IncompatibleText);
        const int start = match.capturedStart() + 1;
        serverVersion = detail.mid(start, detail.lastIndexOf(QLatin1Char('\'')) - start);
        for (QWidget* button : getDownloadClientButtons()) {
            if (auto* pushButton = qobject_cast<QPushButton*>(button))
                pushButton->setText(loginDialogDetail::translated(loginDialogDetail::DownloadButtonText).arg(serverVersion));
            button->setVisible(true);
        }
        return loginDialogDetail::translated(loginDialogDetail::IncompatibleVersionText).arg(serverVersion);
    }
    for (const loginDialogDetail::ErrorTextRow& row : loginDialogDetail::ErrorTexts) {
        if (row.code == code)
            return row.withDetail ? loginDialogDetail::translated(row.text) + detail : loginDialogDetail::translated(row.text);
    }
    return loginDialogDetail::translated(loginDialogDetail::UnknownErrorText);
}

// ---- Logins ----

void AbstractLoginDialog::onLogInButtonClicked()
{
    doLogin(getUserNameEdit()->text(), getPasswordEdit()->text());
}

void AbstractLoginDialog::doLogin(QString userName, QString password)
{
    auto task = authenticationService->clientLogin(userName, password, std::experimental::optional<QString>(loginLanguage()),
                                                   std::experimental::optional<QString>());
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<common::LoginResponse>([self, password](common::LoginResponse response) {
        if (!self)
            return;
        self->onLoginResponse(response);
        // A rejected login keeps its reason; the password stays only for a forced change.
        if (!self->loginResponse.token_.isEmpty() && self->loginResponse.mustChangePassword_)
            self->loginPassword = password;
    });
    task->onFailed([self](std::shared_ptr<sqnd::common::AsyncTask> failed) {
        if (!self)
            return;
        const std::optional<LoginError> error = serverErrorOf(failed->getStoredException());
        self->getErrorLabel()->setText(self->loginErrorText(false, error));
        self->forgetSession();
        self->getPasswordEdit()->clear();
        self->lastLoginResult = {false, error};
    });
    holdSpinner(task);
    task->runManaged(this);
}

void AbstractLoginDialog::doExternalLogin(common::CallerContext context)
{
    auto task = authenticationService->externalLogin(context, std::experimental::optional<QString>(loginLanguage()));
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<common::LoginResponse>([self](common::LoginResponse response) {
        if (!self)
            return;
        self->onLoginResponse(response);
        // The session's own token replaces the provider's access token for every later call.
        if (!self->loginResponse.token_.isEmpty())
            self->authenticationService->setCurrentToken(self->loginResponse.token_);
    });
    task->onFailed([self](std::shared_ptr<sqnd::common::AsyncTask>) {
        if (!self)
            return;
        self->getErrorLabel()->setText(loginDialogDetail::translated(loginDialogDetail::UnknownErrorText));
        self->forgetSession();
        self->authenticationService->clearCurrentToken();
        self->getPasswordEdit()->clear();
        self->lastLoginResult = {false, LoginError(-1, QStringLiteral("Unknown error"))};
    });
    holdSpinner(task);
    task->runManaged(this);
}

void AbstractLoginDialog::forgetSession()
{
    loginName.clear();
    loginPassword.clear();
    loginResponse = common::LoginResponse();
}

void AbstractLoginDialog::rejectLogin(const QString& message, int code, const QString& detail)
{
    getErrorLabel()->setText(message);
    forgetSession();
    // The token of a rejected login must not serve later calls.
    authenticationService->clearCurrentToken();
    lastLoginResult = {false, LoginError(code, detail)};
}

void AbstractLoginDialog::onLoginResponse(common::LoginResponse response)
{
    if (response.version_ != common::AppConfig::VersionNumber) {
        serverVersion = response.version_;
        for (QWidget* button : getDownloadClientButtons()) {
            button->setVisible(true);
            if (auto* pushButton = qobject_cast<QPushButton*>(button))
                pushButton->setText(loginDialogDetail::translated(loginDialogDetail::DownloadButtonText).arg(serverVersion));
        }
        const QString text = loginDialogDetail::translated(loginDialogDetail::IncompatibleVersionText).arg(serverVersion);
        rejectLogin(text, -3, text);
        return;
    }
    const QList<core::ClientPluginLoader::LoadedPlugin> clientPlugins =
        pluginLoader ? pluginLoader->getLoadedPlugins() : QList<core::ClientPluginLoader::LoadedPlugin>();
    for (const common::LoadedPluginCheck& serverPlugin : response.loadedPlugins_) {
        if (serverPlugin.isServerSideOnly_)
            continue;
        const bool present = std::any_of(clientPlugins.begin(), clientPlugins.end(),
                                         [&](const auto& plugin) { return plugin.id == serverPlugin.id_; });
        if (!present) {
            rejectLogin(loginErrorText(false, LoginError(-4, serverPlugin.displayName_)), -4, serverPlugin.displayName_);
            return;
        }
    }
    for (const core::ClientPluginLoader::LoadedPlugin& plugin : clientPlugins) {
        const bool present = std::any_of(response.loadedPlugins_.begin(), response.loadedPlugins_.end(),
                                         [&](const common::LoadedPluginCheck& entry) { return entry.id_ == plugin.id; });
        if (!present) {
            rejectLogin(loginErrorText(false, LoginError(-5, plugin.displayName)), -5, plugin.displayName);
            return;
        }
    }
    if (response.token_.isEmpty()) {
        rejectLogin(loginErrorText(false, LoginError(-6, QString())), -6, QStringLiteral("No authentication token received."));
        return;
    }
    if (response.availableCompaniesAndGroups_.isEmpty()) {
        rejectLogin(loginErrorText(false, LoginError(-7, QString())), -7,
                    QStringLiteral("There are no available companies for this operator."));
        return;
    }
    QSettings().setValue(QStringLiteral("lastLoggedInAdmin"), response.userName_);
    getErrorLabel()->clear();
    loginName = response.userName_;
    loginPassword.clear();
    loginResponse = response;
    emit loggedIn();
    lastLoginResult = {true, LoginError(0, QString())};
}

// ---- Companies ----

int AbstractLoginDialog::companyIdForContext()
{
    QComboBox* box = getCompanyComboBox();
    return box ? box->currentData().toInt() : -1;
}

void AbstractLoginDialog::switchToCompanySelector()
{
    auto task = authenticationService->getManagedCompaniesForAdmin(callerContext(companyIdForContext()));
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<QList<common::CompanyAndRelatedAdminGroup>>([self](QList<common::CompanyAndRelatedAdminGroup> list) {
        if (!self)
            return;
        self->companies = list;
        if (list.isEmpty()) {
            qCritical() << "[AbstractLoginDialog] Server said that there is no available adminGroup.";
            emit self->goingToSelectServer();
            return;
        }
        if (list.size() == 1) {
            self->selectedCompany = list.first();
            self->authenticationService->setCurrentCompanyId(self->selectedCompany.companyId_);
            self->selectCompanyOnServer(self->callerContext(self->companyIdForContext()));
            return;
        }
        if (QStackedWidget* pages = self->getLoginStackedWidget())
            pages->setCurrentIndex(1);
        self->getSelectCompanyButton()->setFocus(Qt::OtherFocusReason);
        QComboBox* box = self->getCompanyComboBox();
        box->clear();
        const int defaultCompany = self->settings->value(QStringLiteral("DEFAULT_COMPANY"), -1).toInt();
        qDebug() << "Available companies:";
        for (const common::CompanyAndRelatedAdminGroup& company : list) {
            qDebug() << company.companyName_;
            box->addItem(common::Localizer::localize(company.companyName_, QStringLiteral("Company")), company.companyId_);
            if (company.companyId_ == defaultCompany)
                box->setCurrentIndex(box->count() - 1);
        }
    });
    task->runUnmanaged();
}

void AbstractLoginDialog::onCompanyChosen()
{
    const int companyId = getCompanyComboBox()->currentData().toInt();
    for (const common::CompanyAndRelatedAdminGroup& company : companies) {
        if (company.companyId_ == companyId) {
            selectedCompany = company;
            break;
        }
    }
    authenticationService->setCurrentCompanyId(companyId);
    settings->setValue(QStringLiteral("DEFAULT_COMPANY"), companyId);
    selectCompanyOnServer(callerContext(companyId));
}

void AbstractLoginDialog::selectCompanyOnServer(const common::CallerContext& context)
{
    auto task = authenticationService->managedCompanyIdSet(context);
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<bool>([self](bool accepted) {
        if (!self)
            return;
        if (accepted)
            emit self->companySelected();
        else
            qCritical() << "[AbstractLoginDialog] Server said that the companyId is not valid!";
    });
    task->onEnded([](std::shared_ptr<sqnd::common::AsyncTask>, bool ok) {
        if (!ok)
            qCritical() << "[AbstractLoginDialog] Server is not responding to the companyId selection!";
    });
    task->runUnmanaged();
}

// ---- Automatic login ----

bool AbstractLoginDialog::handleAutoLogin(const QString& userName, const QString& password, const QString& connection)
{
    return handleAutoLogin(AutoLoginParams{userName, password, connection});
}

bool AbstractLoginDialog::handleAutoLogin(AutoLoginParams params)
{
    reloadRecentConnections();
    if (!params.connection.isEmpty()) {
        const QString currentName = recentConnections.isEmpty() ? QString() : recentConnections.first().name;
        if (recentConnections.isEmpty() || currentName != params.connection) {
            qInfo() << "Switching to connection" << params.connection;
            emit goingToSelectServer();
            QTimer::singleShot(1000, this, [this, params]() { runConnectionSwitch(params); });
            return false;
        }
        qInfo() << "Connection is already set to" << params.connection;
    }
    getUserNameEdit()->setText(params.userName);
    if (!params.password.isEmpty()) {
        qInfo() << "Auto login";
        getPasswordEdit()->setText(params.password);
        doLogin(getUserNameEdit()->text(), getPasswordEdit()->text());
    } else {
        QTimer::singleShot(100, this, [this]() { getPasswordEdit()->setFocus(Qt::OtherFocusReason); });
    }
    return true;
}

void AbstractLoginDialog::runConnectionSwitch(const AutoLoginParams& params)
{
    QListWidget* list = getRecentList();
    for (int row = 0; row < list->count(); ++row) {
        auto* item = qobject_cast<RecentDatabasesItem*>(list->itemWidget(list->item(row)));
        if (!item || item->getNode().name != params.connection)
            continue;
        if (row != 0) {
            list->setCurrentRow(row);
            item->doConnect();
            reloadRecentConnections();
        }
        return;
    }
    qWarning() << "No connection with name" << params.connection;
}

// ---- Pages, close and keys ----

void AbstractLoginDialog::switchToLoginScreen()
{
    getStackedWidget()->setCurrentIndex(0);
    if (QStackedWidget* pages = getLoginStackedWidget())
        pages->setCurrentIndex(0);
    getUserNameEdit()->clear();
    getPasswordEdit()->clear();
    getUserNameEdit()->setFocus(Qt::OtherFocusReason);
    loadLoginProviders();
}

void AbstractLoginDialog::closeEvent(QCloseEvent* event)
{
    if (closedByApplication) {
        closedByApplication = false;
        event->accept();
        return;
    }
    emit closeRequested();
    event->ignore();
}

void AbstractLoginDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (closedByApplication) {
            closedByApplication = false;
        } else {
            emit closeRequested();
        }
        event->ignore();
        return;
    }
    if (getStackedWidget()->currentIndex() != 0) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onReturnKeyPressed();
    event->accept();
}

// ---- Server selector ----

void AbstractLoginDialog::reloadRecentConnections()
{
    recentConnections = common::DatabaseHelper::getRecentDatabaseConnections();
}

void AbstractLoginDialog::reloadRecentDatabases()
{
    QListWidget* list = getRecentList();
    list->clear();
    qDebug() << "AbstractLoginDialog::reloadRecentDatabases";
    for (int i = 0; i < recentConnections.size(); ++i) {
        const common::DatabaseNode& node = recentConnections.at(i);
        qDebug() << node.address;
        if (node.kind != common::DatabaseNode::ServerKind)
            continue;
        auto* widget = new RecentDatabasesItem();
        widget->setNode(node);
        auto* item = new QListWidgetItem();
        item->setData(Qt::UserRole + 1, i);
        item->setSizeHint(QSize(widget->sizeHint().width(), 50));
        list->addItem(item);
        list->setItemWidget(item, widget);
        connect(widget, &RecentDatabasesItem::showInShell, this, &AbstractLoginDialog::showInShell);
        connect(widget, &RecentDatabasesItem::deleteMe, this, &AbstractLoginDialog::deleteItem);
        connect(widget, &RecentDatabasesItem::connectMe, this, &AbstractLoginDialog::connectChosenEntry);
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void AbstractLoginDialog::setDownloadButtonsVisible(bool visible)
{
    for (QWidget* button : getDownloadClientButtons())
        button->setVisible(visible);
}

void AbstractLoginDialog::switchToServerSelector()
{
    getStackedWidget()->setCurrentIndex(1);
    selectConnectionType(1);
    reloadRecentConnections();
    reloadRecentDatabases();
    for (const common::DatabaseNode& node : recentConnections) {
        if (node.used && !common::DatabaseHelper::isPathCorrect(node.address)) {
            core::MessageBoxPresenter::Request request;
            request.parent = this;
            request.icon = QMessageBox::Critical;
            request.title = tr("Database path error");
            request.text =
                tr("The database cannot be in the same directory or in a subdirectory relative to the executable");
            request.buttons = QMessageBox::Ok;
            core::MessageBoxPresenter::show(request);
        }
    }
    if (!lastLoginResult.first && lastLoginResult.second && lastLoginResult.second->first == -9) {
        getConnectionTestResultLabel()->setText(loginErrorText(lastLoginResult.first, lastLoginResult.second));
        getConnectionTestResultLabel()->show();
    } else {
        getConnectionTestResultLabel()->hide();
        setDownloadButtonsVisible(false);
    }
}

void AbstractLoginDialog::onChangeDatabaseButtonClicked()
{
    getStackedWidget()->setCurrentIndex(1);
    selectConnectionType(1);
    reloadRecentConnections();
    reloadRecentDatabases();
    getConnectionTestResultLabel()->hide();
    setDownloadButtonsVisible(false);
    emit goingToSelectServer();
}

void AbstractLoginDialog::recentListSelectionHandler()
{
    const QList<QListWidgetItem*> selected = getRecentList()->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = selected.first()->data(Qt::UserRole + 1).toInt();
    if (index < 0 || index >= recentConnections.size())
        return;
    const common::DatabaseNode node = recentConnections.at(index);
    qDebug() << "index: " << index << ", path: " << node.address;
    currentEntry = node;
    selectConnectionType(1);
    QComboBox* types = getConnectionTypeComboBox();
    const int typeIndex = types->findData(node.securityLevel);
    if (typeIndex >= 0)
        types->setCurrentIndex(typeIndex);
    getServerNameEdit()->setText(node.name);
    getServerUrlEdit()->setText(node.address);
    getServerPortEdit()->setText(QString::number(node.port));
    getServerSignalingPortEdit()->setText(QString::number(node.signalingPort));
    updateConnectionNameLabel();
}

void AbstractLoginDialog::connectChosenEntry(common::DatabaseNode node)
{
    if (!confirmServerCertificate(node))
        return;
    currentEntry = node;
    currentEntry.lastUsed = QDateTime::currentDateTime();
    currentEntry.used = true;
    common::DatabaseHelper::persistDatabaseConnection(currentEntry);
    emit serverSelected();
    updateConnectionNameLabel();
}

void AbstractLoginDialog::deleteItem(common::DatabaseNode node)
{
    common::DatabaseHelper::deleteDatabaseConnection(node);
    reloadRecentConnections();
    reloadRecentDatabases();
}

void AbstractLoginDialog::showInShell(QString path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void AbstractLoginDialog::selectConnectionType(int index)
{
    QStackedWidget* connectionPages = getConnectionStackedWidget();
    if (QWidget* form = connectionPages->findChild<QWidget*>(QStringLiteral("page_5")))
        connectionPages->setCurrentWidget(form);
    QPointer<AbstractLoginDialog> self(this);
    connectionTestAction = [self]() -> std::shared_ptr<sqnd::common::AsyncFunction<LoginResult>> {
        common::DatabaseNode node = self->entryFromForm();
        // A server already known is tested with the certificate its operator confirmed.
        for (const common::DatabaseNode& known : self->recentConnections)
            if (known.name == node.name)
                node.certificateFingerprint = known.certificateFingerprint;
        common::ServerConfiguration configuration;
        configuration.certificateFingerprint = node.certificateFingerprint;
        configuration.securityLevel = node.securityLevel;
        configuration.address = node.address;
        configuration.port = node.port;
        configuration.signalingPort = node.signalingPort;
        const std::shared_ptr<common::IAuthenticationService> service = self->authenticationService;
        return self->taskService->createFunction<LoginResult>(
            [node, configuration, service](std::shared_ptr<sqnd::common::AsyncFunction<LoginResult>> task) {
                LoginResult result{true, std::nullopt};
                if (!common::DatabaseHelper::testServerConnection(node)) {
                    result = {false, LoginError(-8, QStringLiteral("Signal socket is unreachable."))};
                } else {
                    auto check = service->testLogin(configuration);
                    check->runSync(false);
                    if (check->getState() != sqnd::common::AsyncTask::Finished) {
                        result.second = serverErrorOf(check->getStoredException());
                        result.first = result.second && result.second->first == 1;
                    }
                }
                qDebug() << "Test result: " << result.first;
                task->setResult(result);
            });
    };
    QComboBox* types = getConnectionTypeComboBox();
    types->clear();
    for (const loginDialogDetail::ConnectionTypeRow& row : loginDialogDetail::ConnectionTypes)
        types->addItem(loginDialogDetail::translated(row.text), row.securityLevel);
    types->setCurrentIndex(index);
}

common::DatabaseNode AbstractLoginDialog::entryFromForm()
{
    common::DatabaseNode node;
    node.kind = common::DatabaseNode::ServerKind;
    node.securityLevel = getConnectionTypeComboBox()->currentData().toInt();
    bool ok = false;
    node.signalingPort = getServerSignalingPortEdit()->text().toInt(&ok, 10);
    if (!ok)
        node.signalingPort = 0;
    node.port = getServerPortEdit()->text().toInt(&ok, 10);
    if (!ok)
        node.port = 0;
    node.address = getServerUrlEdit()->text();
    node.name = getServerNameEdit()->text();
    return node;
}

void AbstractLoginDialog::testServerConnection(std::function<void()> onSuccess)
{
    getConnectionOkLabel()->hide();
    if (!connectionTestAction)
        return;
    auto task = connectionTestAction();
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<LoginResult>([self, onSuccess](LoginResult result) {
        if (self)
            self->showConnectionTestResult(result, onSuccess);
    });
    task->setTimeout(ConnectionTestTimeoutMs);
    task->onTimeout([self](std::shared_ptr<sqnd::common::AsyncTask>) {
        if (self)
            self->showConnectionTestTimeout();
    });
    holdSpinner(task);
    task->runManaged(this);
}

void AbstractLoginDialog::showConnectionTestResult(const LoginResult& result, const std::function<void()>& onSuccess)
{
    lastLoginResult = result;
    QLabel* resultLabel = getConnectionTestResultLabel();
    QPalette palette = resultLabel->palette();
    setDownloadButtonsVisible(false);
    if (result.first) {
        getConnectionOkLabel()->show();
        resultLabel->hide();
        resultLabel->clear();
        if (onSuccess)
            onSuccess();
    } else {
        getConnectionOkLabel()->hide();
        resultLabel->show();
        resultLabel->setText(loginErrorText(result.first, result.second));
        palette.setColor(resultLabel->foregroundRole(), QColor(175, 117, 140, 255));
    }
    resultLabel->setPalette(palette);
}

void AbstractLoginDialog::showConnectionTestTimeout()
{
    getConnectionOkLabel()->hide();
    getConnectionTestResultLabel()->show();
    getConnectionTestResultLabel()->setText(tr("Request timed out"));
    setDownloadButtonsVisible(false);
}

void AbstractLoginDialog::onBackButtonPressed()
{
    QPointer<AbstractLoginDialog> self(this);
    testServerConnection([self]() {
        if (!self)
            return;
        self->getErrorLabel()->clear();
        common::DatabaseNode node = self->entryFromForm();
        // A server already known keeps the certificate its operator confirmed.
        for (const common::DatabaseNode& known : self->recentConnections)
            if (known.name == node.name)
                node.certificateFingerprint = known.certificateFingerprint;
        self->connectChosenEntry(node);
    });
}

bool AbstractLoginDialog::confirmServerCertificate(common::DatabaseNode& node)
{
    if (node.securityLevel != 2 && node.securityLevel != 3)
        return true;
    QSslSocket socket;
    QList<QSslError> errors;
    connect(&socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), &socket,
            [&socket, &errors](const QList<QSslError>& reported) {
                errors = reported;
                // Only to read the certificate; nothing is sent over this connection.
                socket.ignoreSslErrors();
            });
    // Waits with events flowing (the dialog keeps painting), but without the operator's input.
    bool ended = false;
    connect(&socket, &QSslSocket::encrypted, &socket, [&ended]() { ended = true; });
    connect(&socket, &QAbstractSocket::errorOccurred, &socket, [&ended]() { ended = true; });
    socket.connectToHostEncrypted(node.address, static_cast<quint16>(node.port));
    QElapsedTimer waited;
    waited.start();
    while (!ended && waited.elapsed() < ConnectionTestTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
    const bool encrypted = socket.isEncrypted();
    const QSslCertificate certificate = socket.peerCertificate();
    const QString socketError = socket.errorString();
    socket.abort();
    if (!encrypted || certificate.isNull()) {
        qWarning() << "No certificate could be read from" << node.address << socketError;
        core::MessageBoxPresenter::warning(this, tr("Server certificate"),
                                           tr("The server's certificate could not be read."));
        return false;
    }
    if (errors.isEmpty())
        return true;
    const QString presented = remote::CertificatePinning::fingerprint(certificate);
    if (!node.certificateFingerprint.isEmpty()
        && presented.compare(node.certificateFingerprint, Qt::CaseInsensitive) == 0)
        return true;
    const QString text =
        (node.certificateFingerprint.isEmpty()
             ? tr("The server \"%1\" presents a certificate that this computer does not trust.")
             : tr("The certificate of the server \"%1\" has changed since it was confirmed."))
            .arg(node.name)
        + QStringLiteral("\n\n") + tr("SHA-256 fingerprint:") + QLatin1Char('\n') + presented + QStringLiteral("\n\n")
        + tr("Do you trust this certificate?");
    if (!core::MessageBoxPresenter::question(this, tr("Server certificate"), text))
        return false;
    node.certificateFingerprint = presented;
    return true;
}

void AbstractLoginDialog::updateConnectionNameLabel()
{
    const QString name = !currentEntry.name.isEmpty() || recentConnections.isEmpty() ? currentEntry.name
                                                                                     : recentConnections.first().name;
    const QString text = tr("Connection name: ") + name;
    QLabel* label = getConnectionNameLabel();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, 298));
}

QString AbstractLoginDialog::softwareDownloadHost()
{
    return QStringLiteral("https://downloads.sundquill-solutions.example");
}

QString AbstractLoginDialog::clientInstallerUrl(const QString& version)
{
    static const QRegularExpression dottedNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QString first = version.split(QStringLiteral(" - ")).first();
    if (!dottedNumber.match(first).hasMatch())
        return QString();
    const QString v = QString(first).replace(QLatin1Char('.'), QLatin1Char('_'));
    return softwareDownloadHost()
           + QStringLiteral("/software/%1/%2-%3-%4")
                 .arg(v, QStringLiteral("OrvaneEnterpriseClientInstaller"), v, QStringLiteral("windows_x86-64.exe"));
}

void AbstractLoginDialog::downloadClientInstaller()
{
    const QString url = clientInstallerUrl(serverVersion);
    if (url.isEmpty()) {
        qWarning() << "The server's version is no version number; no installer to download:" << serverVersion;
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

// ---- External login providers ----

void AbstractLoginDialog::loadLoginProviders()
{
    auto task = authenticationService->getLoginProviders();
    QPointer<AbstractLoginDialog> self(this);
    task->onFinishedAs<QList<common::LoginProvider>>([self](QList<common::LoginProvider> providers) {
        if (self)
            self->applyLoginProviders(providers);
    });
    task->runManaged(this);
}

void AbstractLoginDialog::applyLoginProviders(const QList<common::LoginProvider>& providers)
{
    bool passwordLogin = false;
    bool providerLogin = false;
    for (const common::LoginProvider& provider : providers) {
        if (!provider.supportsAdmins_)
            continue;
        if (provider.key_ == QLatin1String("Orvane")) {
            passwordLogin = true;
        } else if (provider.key_ == QLatin1String("OpenIDConnect")) {
            providerLogin = true;
            providerDescription = provider.data_;
        }
    }
    setPasswordLoginVisible(passwordLogin);
    setOidcLoginVisible(providerLogin);
}

void AbstractLoginDialog::failExternalLoginDiscovery()
{
    getErrorLabel()->setText(loginDialogDetail::translated(loginDialogDetail::AuthServerText));
    lastLoginResult = {false, LoginError(-2, QStringLiteral("Cannot connect to auth server."))};
}

void AbstractLoginDialog::doOIDCLogin()
{
    const QJsonObject description = QJsonDocument::fromJson(providerDescription.toUtf8()).object();
    const QUrl discoveryUrl(description.value(QStringLiteral("url")).toString());
    const int port = description.value(QStringLiteral("port")).toInt();
    const QString clientIdentifier = description.value(QStringLiteral("desktop")).toString();
    if (!loginDialogDetail::isAllowedExternalUrl(discoveryUrl)) {
        qWarning() << "Refused the discovery address of the login provider:" << discoveryUrl.toString();
        failExternalLoginDiscovery();
        return;
    }
    QNetworkRequest request(discoveryUrl);
    request.setTransferTimeout(ConnectionTestTimeoutMs * 10);
    QNetworkReply* reply = fileDownloader->get(request);
    QPointer<AbstractLoginDialog> self(this);
    connect(reply, &QNetworkReply::finished, this, [self, reply, port, clientIdentifier]() {
        reply->deleteLater();
        if (!self)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            qWarning() << "The login provider's discovery document could not be fetched:" << reply->errorString();
            self->failExternalLoginDiscovery();
            return;
        }
        const QJsonObject document = QJsonDocument::fromJson(reply->readAll()).object();
        const QString authorizationEndpoint = document.value(QStringLiteral("authorization_endpoint")).toString();
        const QString tokenEndpoint = document.value(QStringLiteral("token_endpoint")).toString();
        if (!loginDialogDetail::isAllowedExternalUrl(QUrl(authorizationEndpoint)) || !loginDialogDetail::isAllowedExternalUrl(QUrl(tokenEndpoint))) {
            qWarning() << "The login provider's discovery document lacks usable endpoints.";
            self->failExternalLoginDiscovery();
            return;
        }
        self->releaseExternalLoginFlow();
        QTimer::singleShot(0, self, [self, port, authorizationEndpoint, tokenEndpoint, clientIdentifier]() {
            if (self)
                self->startExternalLoginFlow(port, authorizationEndpoint, tokenEndpoint, clientIdentifier);
        });
    });
}

void AbstractLoginDialog::releaseExternalLoginFlow()
{
    if (oauthFlow)
        oauthFlow->deleteLater();
    oauthFlow = nullptr;
    if (replyHandler) {
        replyHandler->close();
        replyHandler->deleteLater();
    }
    replyHandler = nullptr;
    if (externalLoginTimer)
        externalLoginTimer->deleteLater();
    externalLoginTimer = nullptr;
    codeVerifier.clear();
}

void AbstractLoginDialog::startExternalLoginFlow(int port, const QString& authorizationEndpoint,
                                                 const QString& tokenEndpoint, const QString& clientIdentifier)
{
    // The browser's answer may only come from this computer.
    replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, static_cast<quint16>(port), this);
    if (!replyHandler->isListening()) {
        qWarning() << "The redirect listener of the external login cannot listen on port" << port;
        releaseExternalLoginFlow();
        failExternalLoginDiscovery();
        return;
    }
    replyHandler->setCallbackText(QStringLiteral("<script type=\"text/javascript\">window.close();</script>"));
    oauthFlow = new QOAuth2AuthorizationCodeFlow(this);
    oauthFlow->setReplyHandler(replyHandler);
    oauthFlow->setAuthorizationUrl(QUrl(authorizationEndpoint));
    oauthFlow->setAccessTokenUrl(QUrl(tokenEndpoint));
    oauthFlow->setClientIdentifier(clientIdentifier);
    oauthFlow->setScope(QStringLiteral("openid"));

    // Proof key for the code exchange: a fresh verifier per flow, its SHA-256 sent as challenge.
    QByteArray verifierBytes(32, Qt::Uninitialized);
    for (char& byte : verifierBytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    codeVerifier = QString::fromLatin1(loginDialogDetail::base64Url(verifierBytes));
    const QString challenge =
        QString::fromLatin1(loginDialogDetail::base64Url(QCryptographicHash::hash(codeVerifier.toLatin1(), QCryptographicHash::Sha256)));
    const QString verifier = codeVerifier;
    oauthFlow->setModifyParametersFunction([verifier, challenge](QAbstractOAuth::Stage stage, QVariantMap* parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->insert(QStringLiteral("code_challenge"), challenge);
            parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->insert(QStringLiteral("code_verifier"), verifier);
        }
    });
    connect(oauthFlow, &QAbstractOAuth::statusChanged, oauthFlow,
            [this](QAbstractOAuth::Status status) { onExternalLoginStatus(static_cast<int>(status)); });
    connect(oauthFlow, &QAbstractOAuth::authorizeWithBrowser, oauthFlow, [](const QUrl& url) {
        if (loginDialogDetail::isAllowedExternalUrl(url))
            QDesktopServices::openUrl(url);
        else
            qWarning() << "Refused to open the login provider's authorisation address.";
    });
    externalLoginTimer = new QTimer(this);
    externalLoginTimer->setSingleShot(true);
    connect(externalLoginTimer, &QTimer::timeout, this, [this]() {
        qWarning() << "The external login was not completed in time; the redirect listener is closed.";
        releaseExternalLoginFlow();
    });
    externalLoginTimer->start(externalLoginTimeLimit);
    oauthFlow->grant();
}

void AbstractLoginDialog::onExternalLoginStatus(int status)
{
    if (!oauthFlow) {
        releaseExternalLoginFlow();
        return;
    }
    switch (static_cast<QAbstractOAuth::Status>(status)) {
    case QAbstractOAuth::Status::Granted: {
        lastLoginResult = {true, LoginError(0, QString())};
        const QString token = oauthFlow->token();
        authenticationService->setCurrentToken(token);
        doExternalLogin(callerContext(-1));
        releaseExternalLoginFlow();
        break;
    }
    case QAbstractOAuth::Status::NotAuthenticated:
        getErrorLabel()->setText(loginDialogDetail::translated(loginDialogDetail::InvalidCredentialsText));
        lastLoginResult = {false, LoginError(1, QStringLiteral("Invalid username or password."))};
        releaseExternalLoginFlow();
        break;
    default:
        break;
    }
}

} // namespace orvane::client

#include "moc_AbstractLoginDialog.cpp"
