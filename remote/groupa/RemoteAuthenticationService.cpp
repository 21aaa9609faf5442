#include "remote/groupa/RemoteAuthenticationService.h"

#include "libs/common/APIException.h"
#include "libs/remote/ServiceConfigLock.h"
#include "libs/remote/SignalClient.h"
#include "remote/core/DispatchPush.h"
#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AuthenticationRequests.h"

#include <QTimer>

namespace orvane::remote {

namespace authentication_detail {

// A login that succeeded makes the reply's token the current token before the result is set; a
// failed or cancelled one never gets here.
struct StoreReplyToken : PlainCall
{
    template<class EnvelopeType>
    void followUp(RemoteServiceBase& proxy, const EnvelopeType& envelope) const
    {
        static_cast<RemoteAuthenticationService&>(proxy).setCurrentToken(envelope.data.token_);
    }
};

// Logout ends the session locally once the server answered, and also when the call was cancelled.
struct ClearTokenAfterLogout : PlainCall
{
    void closing(RemoteServiceBase& proxy) const { static_cast<RemoteAuthenticationService&>(proxy).clearCurrentToken(); }
};

// The test call goes to the given server for as long as the body runs.
struct AddressGivenServer : PlainCall
{
    common::ServerConfiguration configuration;

    ServiceConfigLock prepare(RemoteServiceBase&) const { return ServiceConfigLock(configuration); }
};

[[noreturn]] void throwNotSupported()
{
    throw common::APIException(common::APIException::NotSupported, QString());
}

} // namespace authentication_detail

RemoteAuthenticationService::RemoteAuthenticationService(
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
    std::shared_ptr<common::ServerControlService> serverControlService, std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("AuthenticationService"))
{
    // The push channel's token is renewed every hour for as long as the client lives, logged in or not.
    auto* renewal = new QTimer(this);
    renewal->setInterval(tokenRenewalIntervalMs);
    connect(renewal, &QTimer::timeout, this, [this] { RemoteServiceBase::signalClient->renewAuthToken(); });
    renewal->start();
}

RemoteAuthenticationService::~RemoteAuthenticationService() = default;

#define ORVANE_REMOTE_CLIENT RemoteAuthenticationService
ORVANE_AUTHENTICATION_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
RemoteAuthenticationService::login(QString username, QString password, std::experimental::optional<int> companyId)
{
    groupa::authentication::login row{};
    row.username = std::move(username);
    row.password = std::move(password);
    row.companyId = std::move(companyId);
    return makeRemoteCall<common::LoginResponse>(this, "login", std::move(row),
                                                 authentication_detail::StoreReplyToken());
}

std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
RemoteAuthenticationService::clientLogin(QString username, QString password,
                                         std::experimental::optional<QString> language,
                                         std::experimental::optional<QString> loginProvider)
{
    groupa::authentication::clientLogin row{};
    row.username = std::move(username);
    row.password = std::move(password);
    row.language = std::move(language);
    row.loginProvider = std::move(loginProvider);
    return makeRemoteCall<common::LoginResponse>(this, "clientLogin", std::move(row),
                                                 authentication_detail::StoreReplyToken());
}

std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
RemoteAuthenticationService::userLogin(QString userID, QString passOrPin,
                                       std::experimental::optional<QString> loginProvider)
{
    groupa::authentication::userLogin row{};
    row.userID = std::move(userID);
    row.passOrPin = std::move(passOrPin);
    row.loginProvider = std::move(loginProvider);
    return makeRemoteCall<common::UserLoginResponse>(this, "userLogin", std::move(row),
                                                     authentication_detail::StoreReplyToken());
}

std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
RemoteAuthenticationService::cardLogin(int cardFormat, QString cardNumber, QString pin,
                                       std::experimental::optional<QString> loginProvider)
{
    groupa::authentication::cardLogin row{};
    row.cardFormat = cardFormat;
    row.cardNumber = std::move(cardNumber);
    row.pin = std::move(pin);
    row.loginProvider = std::move(loginProvider);
    return makeRemoteCall<common::UserLoginResponse>(this, "cardLogin", std::move(row),
                                                     authentication_detail::StoreReplyToken());
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteAuthenticationService::logout(common::CallerContext context)
{
    groupa::authentication::logout row{};
    row.context = std::move(context);
    return makeRemoteCall<void>(this, "logout", std::move(row), authentication_detail::ClearTokenAfterLogout());
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteAuthenticationService::logoutLocally()
{
    const std::weak_ptr<RemoteServiceBase> self = shared_from_this();
    return taskService->createTask([self](std::shared_ptr<sqnd::common::AsyncTask>) {
        if (const auto proxy = self.lock())
            static_cast<RemoteAuthenticationService&>(*proxy).clearCurrentToken();
    });
}

std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
RemoteAuthenticationService::testLogin(common::ServerConfiguration configuration)
{
    // Sent as a client login without credentials: any answer shows that the server is there.
    groupa::authentication::clientLogin row{};
    row.username = QString();
    row.password = QString();
    row.language = QStringLiteral("English");
    row.loginProvider = QString();
    authentication_detail::AddressGivenServer hooks;
    hooks.configuration = std::move(configuration);
    return makeRemoteCall<common::LoginResponse>(this, "testLogin", std::move(row), std::move(hooks),
                                                 "testLogin");
}

void RemoteAuthenticationService::setCurrentToken(QString token)
{
    RemoteServiceBase::setCurrentToken(token);
}

void RemoteAuthenticationService::clearCurrentToken()
{
    RemoteServiceBase::setCurrentToken(QString());
}

void RemoteAuthenticationService::setCurrentCompanyId(int companyId)
{
    RemoteServiceBase::setCurrentCompanyId(companyId);
}

void RemoteAuthenticationService::clearCurrentCompanyId()
{
    RemoteServiceBase::setCurrentCompanyId(-1);
}

std::shared_ptr<sqnd::common::AsyncFunction<QString>>
RemoteAuthenticationService::unsupportedTextQuery(common::CallerContext, QString)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteAuthenticationService::unsupportedTextCommand(common::CallerContext,
                                                                                             QString)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask>
RemoteAuthenticationService::unsupportedDataCommand(common::CallerContext, std::shared_ptr<common::DataSet>)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask>
RemoteAuthenticationService::unsupportedDataSubmission(std::shared_ptr<common::DataSet>)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask>
RemoteAuthenticationService::unsupportedDataRemoval(std::shared_ptr<common::DataSet>)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteAuthenticationService::unsupportedTextNotice(common::CallerContext,
                                                                                            QString)
{
    authentication_detail::throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteAuthenticationService::unsupportedRefresh()
{
    authentication_detail::throwNotSupported();
}

void RemoteAuthenticationService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(
        *this, message,
        {pushSignal<LoadedPluginsChangedParams>("loadedPluginsChanged", [this](const LoadedPluginsChangedParams& params) {
            Q_EMIT meta()->loadedPluginsChanged(params.plugins);
        })});
}

void RemoteAuthenticationService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message,
                           {pushCallback<common::PrivilegeSet>("common::PrivilegeSet"),
                            pushCallback<QPair<QString, QString>>("QPair<QString,QString>")});
}

} // namespace orvane::remote

#include "moc_RemoteAuthenticationService.cpp"
