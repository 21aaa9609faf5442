#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IAuthenticationService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "AuthenticationService". Besides its remote methods it keeps the process-wide token
// and company of the remote layer, and renews the push channel's token once an hour.
class RemoteAuthenticationService : public RemoteServiceBase, public common::IAuthenticationService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IAuthenticationService)

public:
    static constexpr int tokenRenewalIntervalMs = 3600000;

    RemoteAuthenticationService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                std::shared_ptr<common::ServerControlService> serverControlService,
                                std::shared_ptr<SignalClient> signalClient);
    ~RemoteAuthenticationService() override;

    ORVANE_AUTHENTICATION_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
    login(QString username, QString password, std::experimental::optional<int> companyId) override;
    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
    clientLogin(QString username, QString password, std::experimental::optional<QString> language,
                std::experimental::optional<QString> loginProvider) override;
    std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
    userLogin(QString userID, QString passOrPin, std::experimental::optional<QString> loginProvider) override;
    std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
    cardLogin(int cardFormat, QString cardNumber, QString pin,
              std::experimental::optional<QString> loginProvider) override;
    std::shared_ptr<sqnd::common::AsyncTask> logout(common::CallerContext context) override;
    std::shared_ptr<sqnd::common::AsyncTask> logoutLocally() override;
    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
    testLogin(common::ServerConfiguration configuration) override;

    void setCurrentToken(QString token) override;
    void clearCurrentToken() override;
    void setCurrentCompanyId(int companyId) override;
    void clearCurrentCompanyId() override;

    std::shared_ptr<sqnd::common::AsyncFunction<QString>> unsupportedTextQuery(common::CallerContext context,
                                                                               QString text) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextCommand(common::CallerContext context,
                                                                    QString text) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataCommand(common::CallerContext context,
                                                                    std::shared_ptr<common::DataSet> data) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataSubmission(std::shared_ptr<common::DataSet> data) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataRemoval(std::shared_ptr<common::DataSet> data) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextNotice(common::CallerContext context,
                                                                   QString text) override;
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedRefresh() override;

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
