#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One certificate of one user as the personal web lists it: dates as separate numbers.
struct WebCertificate
{
    int validFromYear_ = 0;
    int validFromMonth_ = 0;
    int validFromDay_ = 0;
    int validToYear_ = 0;
    int validToMonth_ = 0;
    int validToDay_ = 0;
    QString identifier_;
    int issuedOnYear_ = 0;
    int issuedOnMonth_ = 0;
    int issuedOnDay_ = 0;
    int issuedOnHour_ = 0;
    int issuedOnMinute_ = 0;
    int userId_ = 0;
    QString userName_;
    QString typeName_;
    QString issuerName_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, validFromYear_),
            ORVANE_FIELD(Archive, validFromMonth_),
            ORVANE_FIELD(Archive, validFromDay_),
            ORVANE_FIELD(Archive, validToYear_),
            ORVANE_FIELD(Archive, validToMonth_),
            ORVANE_FIELD(Archive, validToDay_),
            ORVANE_FIELD(Archive, identifier_),
            ORVANE_FIELD(Archive, issuedOnYear_),
            ORVANE_FIELD(Archive, issuedOnMonth_),
            ORVANE_FIELD(Archive, issuedOnDay_),
            ORVANE_FIELD(Archive, issuedOnHour_),
            ORVANE_FIELD(Archive, issuedOnMinute_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, userName_),
            ORVANE_FIELD(Archive, typeName_),
            ORVANE_FIELD(Archive, issuerName_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WebCertificate)
