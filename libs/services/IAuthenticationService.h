#pragma once

#include "libs/common/AdministratorData.h"
#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/ServerConfiguration.h"
#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IAuthenticationServiceMeta.h"
#include "libs/services/IAuthenticationServiceMethods.h"
#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/LoginProvider.h"
#include "serialization/records/LoginResponse.h"
#include "serialization/records/PrivilegeSet.h"
#include "serialization/records/UserLoginResponse.h"

#include <QList>
#include <QObject>
#include <QString>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// Sign-in and the logged-in operator: logins of every kind, logout, password changes, the
// operator's data and privileges. Remote methods return their task unstarted; the local
// operations keep the process-wide token and company of the remote layer.
class IAuthenticationService
    : public sqnd::common::ITypedClientService<IAuthenticationService, details::IAuthenticationServiceMeta>
{
public:
    ~IAuthenticationService() override = default;

    ORVANE_AUTHENTICATION_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)

    // Logins that make the reply's token the current token when they succeed.
    virtual std::shared_ptr<sqnd::common::AsyncFunction<LoginResponse>>
    login(QString username, QString password, std::experimental::optional<int> companyId) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<LoginResponse>>
    clientLogin(QString username, QString password, std::experimental::optional<QString> language,
                std::experimental::optional<QString> loginProvider) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<UserLoginResponse>>
    userLogin(QString userID, QString passOrPin, std::experimental::optional<QString> loginProvider) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<UserLoginResponse>>
    cardLogin(int cardFormat, QString cardNumber, QString pin, std::experimental::optional<QString> loginProvider) = 0;

    // Empties the current token once the server has answered or the call was cancelled.
    virtual std::shared_ptr<sqnd::common::AsyncTask> logout(CallerContext context) = 0;
    // A task that only empties the current token; nothing is sent.
    virtual std::shared_ptr<sqnd::common::AsyncTask> logoutLocally() = 0;

    // Asks the given server for a client login without credentials: any answer, even a refusal,
    // shows that the server is reachable. Leaves the current token alone.
    virtual std::shared_ptr<sqnd::common::AsyncFunction<LoginResponse>>
    testLogin(ServerConfiguration configuration) = 0;

    virtual void setCurrentToken(QString token) = 0;
    virtual void clearCurrentToken() = 0;
    virtual void setCurrentCompanyId(int companyId) = 0;
    virtual void clearCurrentCompanyId() = 0;

    // Operations of the interface that this client does not serve: each throws APIException
    // (NotSupported) at once.
    virtual std::shared_ptr<sqnd::common::AsyncFunction<QString>> unsupportedTextQuery(CallerContext context,
                                                                                        QString text) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextCommand(CallerContext context, QString text) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataCommand(CallerContext context,
                                                                            std::shared_ptr<DataSet> data) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataSubmission(std::shared_ptr<DataSet> data) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataRemoval(std::shared_ptr<DataSet> data) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextNotice(CallerContext context, QString text) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> unsupportedRefresh() = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IAuthenticationService, "common::IAuthenticationService")
