#pragma once

#include "libs/core/session/IAuthContext.h"

#include <QHash>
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

    // Answers from the server's privilege set of the session: nothing is held before it is read,
    // nor any privilege the set does not name.
    bool hasPrivilege(const common::Privilege& privilege, int accessLevel) const override;
    bool privilegesKnown() const override;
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
    // The session's privilege set, access level by privilege name (as read at session start or
    // pushed later); replaces the one before. Called on the carrier's thread.
    void setPrivileges(QHash<QString, int> levels);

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
    bool privilegeSetRead = false;
    QHash<QString, int> privilegeLevels;
};

} // namespace orvane::client::core
