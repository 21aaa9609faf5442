#pragma once

#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/LoadedPluginCheck.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The answer to an administrator's login: the session token and what the client checks before use.
struct LoginResponse
{
    QString userName_;
    QString token_;
    QString fullName_;
    QString externalId_;
    QString ldapId_;
    bool mustChangePassword_ = false;
    QString language_;
    QString version_;
    QList<LoadedPluginCheck> loadedPlugins_;
    QList<CompanyAndRelatedAdminGroup> availableCompaniesAndGroups_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userName_),
            ORVANE_FIELD(Archive, token_),
            ORVANE_FIELD(Archive, fullName_),
            ORVANE_FIELD(Archive, externalId_),
            ORVANE_FIELD(Archive, ldapId_),
            ORVANE_FIELD(Archive, mustChangePassword_),
            ORVANE_FIELD(Archive, language_),
            ORVANE_FIELD(Archive, version_),
            ORVANE_FIELD(Archive, loadedPlugins_),
            ORVANE_FIELD(Archive, availableCompaniesAndGroups_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LoginResponse)
