#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The answer to an employee's login (password, card or outside provider).
struct UserLoginResponse
{
    QString userId_;
    QString token_;
    QString fullName_;
    QString language_;
    QString externalId_;
    bool isBoss_ = false;
    bool isObserver_ = false;
    bool canViewColleagues_ = false;
    bool isActivated_ = false;
    int companyId_ = 0;
    int sessionTimeout_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, token_),
            ORVANE_FIELD(Archive, fullName_),
            ORVANE_FIELD(Archive, language_),
            ORVANE_FIELD(Archive, externalId_),
            ORVANE_FIELD(Archive, isBoss_),
            ORVANE_FIELD(Archive, isObserver_),
            ORVANE_FIELD(Archive, canViewColleagues_),
            ORVANE_FIELD(Archive, isActivated_),
            ORVANE_FIELD(Archive, companyId_),
            ORVANE_FIELD(Archive, sessionTimeout_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::UserLoginResponse)
