#pragma once

#include "libs/core/IAuthContext.h"

#include <QString>

#include <mutex>

namespace orvane::client::core {

// The logged-in operator of one session (session scope): filled by the application when the
// session opens, read by every screen. Remote calls may read it from worker threads.
class AuthContext : public IAuthContext
{
public:
    AuthContext() = default;
    ~AuthContext() override = default;

    // Until the operator's privilege set is read from the server, every privilege counts as held:
    // hiding an entry is a convenience of the client, the server decides what the operator may do.
    bool hasPrivilege(const common::Privilege& privilege, int accessLevel) const override;
    int getCompanyId() const override;
    bool isManagerCompany() const override;
    bool canEndSession() override;
    common::CallerContext getCallerContext() const override;
    QString getUserName() const override;
    void setLoginData(QString token, QString loginName, int adminGroupId, QString adminGroupName,
                      QString sessionInfo1, QString sessionInfo2, QString sessionInfo3, int companyId,
                      QString companyName) override;

    QString getToken() const;
    int getAdminGroupId() const;
    QString getAdminGroupName() const;
    QString getCompanyName() const;
    // The operator's full name as the login response gave it.
    QString getFullName() const;
    // The server's answer whether the chosen company is the manager company; a new session
    // starts without it.
    void setManagerCompany(bool managerCompany);

private:
    mutable std::mutex mutex;
    QString token;
    QString loginName;
    int adminGroupId = 0;
    QString adminGroupName;
    QString sessionInfo1;
    QString sessionInfo2;
    QString sessionInfo3;
    int companyId = -1;
    QString companyName;
    bool managerCompany = false;
};

} // namespace orvane::client::core
