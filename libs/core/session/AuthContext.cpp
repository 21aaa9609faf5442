#include "libs/core/session/AuthContext.h"

#include "libs/core/session/IAuthContextMeta.h"

namespace orvane::client::core {

bool AuthContext::hasPrivilege(const common::Privilege& privilege, int accessLevel) const
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!privilegeSetRead)
        return false;
    const auto found = privilegeLevels.constFind(privilege.getName());
    return found != privilegeLevels.constEnd() && *found >= accessLevel;
}

bool AuthContext::privilegesKnown() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return privilegeSetRead;
}

void AuthContext::setPrivileges(QHash<QString, int> levels)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        privilegeLevels = std::move(levels);
        privilegeSetRead = true;
    }
    emit meta()->accessChanged();
}

int AuthContext::getCompanyId() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return companyId;
}

bool AuthContext::isManagerCompany() const
{
    // Until the server has answered, pages reserved for the manager company stay hidden.
    std::lock_guard<std::mutex> lock(mutex);
    return managerCompany;
}

void AuthContext::setManagerCompany(bool value)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        managerCompany = value;
    }
    emit meta()->accessChanged();
}

bool AuthContext::canEndSession()
{
    return true;
}

common::CallerContext AuthContext::getCallerContext() const
{
    std::lock_guard<std::mutex> lock(mutex);
    common::CallerContext context;
    context.companyId_ = companyId;
    return context;
}

QString AuthContext::getUserName() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return loginName;
}

void AuthContext::setLoginData(QString token, QString loginName, int adminGroupId, QString adminGroupName,
                               QString sessionInfo1, QString sessionInfo2, QString sessionInfo3, int companyId,
                               QString companyName)
{
    std::lock_guard<std::mutex> lock(mutex);
    this->token = std::move(token);
    this->loginName = std::move(loginName);
    this->adminGroupId = adminGroupId;
    this->adminGroupName = std::move(adminGroupName);
    this->sessionInfo1 = std::move(sessionInfo1);
    this->sessionInfo2 = std::move(sessionInfo2);
    this->sessionInfo3 = std::move(sessionInfo3);
    this->companyId = companyId;
    this->companyName = std::move(companyName);
    managerCompany = false;
    privilegeSetRead = false;
    privilegeLevels.clear();
}

QString AuthContext::getToken() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return token;
}

int AuthContext::getAdminGroupId() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return adminGroupId;
}

QString AuthContext::getAdminGroupName() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return adminGroupName;
}

QString AuthContext::getCompanyName() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return companyName;
}

QString AuthContext::getFullName() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sessionInfo1;
}

} // namespace orvane::client::core
