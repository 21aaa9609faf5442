#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of IAuthenticationService built entirely by the generic call (rows of
// ServiceMethodRows.h). The logins that store the token, logout, testLogin, the local operations
// and the unsupported ones are declared and written out by hand.
#define ORVANE_AUTHENTICATION_METHODS(RESULT_METHOD, VOID_METHOD)                                                   \
    VOID_METHOD(healthCheck, groupa::authentication::healthCheck, ())                                                \
    RESULT_METHOD(QList<orvane::common::LoginProvider>, getLoginProviders, groupa::authentication::getLoginProviders, \
                  ())                                                                                                \
    RESULT_METHOD(orvane::common::LoginResponse, externalLogin, groupa::authentication::externalLogin,                \
                  (orvane::common::CallerContext, context), (std::experimental::optional<QString>, language))        \
    RESULT_METHOD(bool, managedCompanyIdSet, groupa::authentication::managedCompanyIdSet,                            \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(QList<orvane::common::CompanyAndRelatedAdminGroup>, getManagedCompaniesForAdmin,                   \
                  groupa::authentication::getManagedCompaniesForAdmin, (orvane::common::CallerContext, context))     \
    RESULT_METHOD(bool, loggedInAsDefaultCompany, groupa::authentication::loggedInAsDefaultCompany,                  \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(orvane::common::UserLoginResponse, externalUserLogin, groupa::authentication::externalUserLogin,    \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(changePassword, groupa::authentication::changePassword, (QString, username), (QString, oldPass),      \
                (QString, newPass))                                                                                  \
    VOID_METHOD(resetPassword, groupa::authentication::resetPassword, (QString, username), (QString, email))         \
    VOID_METHOD(changeLostPassword, groupa::authentication::changeLostPassword, (QString, uuid), (QString, username), \
                (QString, password), (QString, passwordAgain))                                                       \
    RESULT_METHOD(orvane::common::AdministratorData, getAdminData, groupa::authentication::getAdminData,             \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(setAdminData, groupa::authentication::setAdminData, (orvane::common::CallerContext, context),        \
                (std::experimental::optional<QString>, fullName), (std::experimental::optional<QString>, phone),     \
                (std::experimental::optional<QString>, email))                                                       \
    RESULT_METHOD(orvane::common::PrivilegeSet, getPrivileges, groupa::authentication::getPrivileges,                \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(listenToPrivilegeChanges, groupa::authentication::listenToPrivilegeChanges,                          \
                (orvane::common::CallerContext, context),                                                            \
                (std::shared_ptr<orvane::common::Callback<orvane::common::PrivilegeSet>>, callback))                 \
    VOID_METHOD(checkAdminEmailDuplication, groupa::authentication::checkAdminEmailDuplication,                      \
                (orvane::common::CallerContext, context), (QString, newEmailAddress))
