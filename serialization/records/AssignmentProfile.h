#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The assignment of one worktime profile to one user for a date interval.
struct AssignmentProfile
{
    int profileId_ = 0;
    QString profileName_;
    int userId_ = 0;
    QString userName_;
    QDate fromDate_;
    QDate toDate_;
    int periodicIndex_ = 0;
    int relationshipNumber_ = 0;
    int balanceRolling_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, profileId_),
            ORVANE_FIELD(Archive, profileName_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, userName_),
            ORVANE_FIELD(Archive, fromDate_),
            ORVANE_FIELD(Archive, toDate_),
            ORVANE_FIELD(Archive, periodicIndex_),
            ORVANE_FIELD(Archive, relationshipNumber_),
            ORVANE_FIELD(Archive, balanceRolling_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentProfile)
