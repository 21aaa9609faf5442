#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"

// Request rows of "AuthenticationService": one argument record and serializer per remote method.
#define ORVANE_GA_AUTHENTICATION_ROWS(REQUEST, EMPTY) \
    REQUEST("AuthenticationService", cardLogin, Both, (int, cardFormat), (QString, cardNumber), (QString, pin), (OptText, loginProvider)) \
    REQUEST("AuthenticationService", changeLostPassword, Request, (QString, uuid), (QString, username), (QString, password), \
            (QString, passwordAgain)) \
    REQUEST("AuthenticationService", changePassword, Request, (QString, username), (QString, oldPass), (QString, newPass)) \
    REQUEST("AuthenticationService", checkAdminEmailDuplication, None, (Context, context), (QString, newEmailAddress)) \
    REQUEST("AuthenticationService", clientLogin, Both, (QString, username), (QString, password), (OptText, language), \
            (OptText, loginProvider)) \
    REQUEST("AuthenticationService", externalLogin, Both, (Context, context), (OptText, language)) \
    REQUEST("AuthenticationService", externalUserLogin, Both, (Context, context)) \
    REQUEST("AuthenticationService", getAdminData, None, (Context, context)) \
    EMPTY("AuthenticationService", getLoginProviders) \
    REQUEST("AuthenticationService", getManagedCompaniesForAdmin, None, (Context, context)) \
    REQUEST("AuthenticationService", getPrivileges, None, (Context, context)) \
    EMPTY("AuthenticationService", healthCheck) \
    REQUEST("AuthenticationService", listenToPrivilegeChanges, None, (Context, context), (PrivilegeCallback, callback)) \
    REQUEST("AuthenticationService", loggedInAsDefaultCompany, None, (Context, context)) \
    REQUEST("AuthenticationService", login, Both, (QString, username), (QString, password), (OptInt, companyId)) \
    REQUEST("AuthenticationService", logout, None, (Context, context)) \
    REQUEST("AuthenticationService", managedCompanyIdSet, None, (Context, context)) \
    REQUEST("AuthenticationService", resetPassword, None, (QString, username), (QString, email)) \
    REQUEST("AuthenticationService", setAdminData, None, (Context, context), (OptText, fullName), (OptText, phone), (OptText, email)) \
    REQUEST("AuthenticationService", testLogin, Both, (QString, username), (QString, password), (OptText, language), \
            (OptText, loginProvider)) \
    REQUEST("AuthenticationService", userLogin, Both, (QString, userID), (QString, passOrPin), (OptText, loginProvider))

namespace orvane::remote::groupa::authentication {

ORVANE_GA_AUTHENTICATION_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::authentication
