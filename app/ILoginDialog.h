#pragma once

#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/LoginResponse.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>

namespace orvane::client {

// What the application and its lifecycle use of the login dialog: the pages it shows, the
// signals that drive the lifecycle and the values the session reads.
class ILoginDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    virtual void switchToServerSelector() = 0;
    virtual void switchToLoginScreen() = 0;
    virtual void switchToCompanySelector() = 0;
    // Lets the next close pass without asking to end the program.
    virtual void markClosedByApplication() = 0;
    // Records that the server connection was lost during a session.
    virtual void markConnectionLost() = 0;
    virtual void changeLanguage(QLocale::Language language) = 0;
    // One-time automatic login from the command line; true when it was taken up.
    virtual bool handleAutoLogin(const QString& userName, const QString& password, const QString& connection) = 0;
    virtual QString getLoginName() const = 0;
    virtual QString getLoginPassword() const = 0;
    // Session values of the last accepted login and company choice (empty until then).
    virtual const common::LoginResponse& getLoginResponse() const;
    virtual const common::CompanyAndRelatedAdminGroup& getSelectedCompany() const;
    virtual const QList<common::CompanyAndRelatedAdminGroup>& getCompanies() const;

Q_SIGNALS:
    void serverSelected();
    void goingToSelectServer();
    void loggedIn();
    void companySelected();
    void closeRequested();
    void logoutRequested();
};

} // namespace orvane::client
