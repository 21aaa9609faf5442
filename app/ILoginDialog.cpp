#include "app/ILoginDialog.h"

namespace orvane::client {

const common::LoginResponse& ILoginDialog::getLoginResponse() const
{
    static const common::LoginResponse none;
    return none;
}

const common::CompanyAndRelatedAdminGroup& ILoginDialog::getSelectedCompany() const
{
    static const common::CompanyAndRelatedAdminGroup none;
    return none;
}

const QList<common::CompanyAndRelatedAdminGroup>& ILoginDialog::getCompanies() const
{
    static const QList<common::CompanyAndRelatedAdminGroup> none;
    return none;
}

} // namespace orvane::client

#include "moc_ILoginDialog.cpp"
