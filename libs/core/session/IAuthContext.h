#pragma once

#include "libs/core/session/IAuthContextMeta.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/CallerContext.h"
#include "libs/core/session/Privilege.h"

#include <QString>

namespace orvane::client::core {

// The logged-in operator: privileges, company and caller context.
class IAuthContext : public sqnd::common::ITypedClientService<IAuthContext, details::IAuthContextMeta>
{
public:
    ~IAuthContext() override = default;

    // Whether the operator holds the privilege at least at the level (1 read, 2 write). Nothing is
    // held until the server's privilege set has been read.
    virtual bool hasPrivilege(const common::Privilege& privilege, int accessLevel) const = 0;
    // The server's privilege set has been read (or the session gave up on it); the carrier's
    // accessChanged tells when.
    virtual bool privilegesKnown() const = 0;
    virtual int getCompanyId() const = 0;
    virtual bool isManagerCompany() const = 0;
    // Whether the session may end now (nothing of the session objects to it).
    virtual bool canEndSession() = 0;
    virtual common::CallerContext getCallerContext() const = 0;
    // The name the operator logged in with.
    virtual QString getUserName() const = 0;
    // Fills the context when a session opens: the token and login name, the administrator group,
    // the three operator details of the login response and the chosen company.
    virtual void setLoginData(QString token, QString loginName, int adminGroupId, QString adminGroupName,
                              QString sessionInfo1, QString sessionInfo2, QString sessionInfo3, int companyId,
                              QString companyName) = 0;
};

} // namespace orvane::client::core
