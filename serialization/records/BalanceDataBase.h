#pragma once

#include "libs/common/ReportEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMap>
#include <QMetaType>

#include <experimental/optional>

namespace orvane::common {

// The balance of one user for one balance period, in minutes.
struct BalanceDataBase
{
    int balance_ = 0;
    int allocatedTime_ = 0;
    int performedTime_ = 0;
    int remainingTime_ = 0;
    int startingBalance_ = 0;
    int rollOverBalance_ = 0;
    int startingUnaccountedTime_ = 0;
    int rollingUnaccountedTime_ = 0;
    int rollOverUnaccountedTime_ = 0;
    int totalWorktimeInInterval_ = 0;
    int totalUnaccountedTimeInInterval_ = 0;
    int balanceDeltaInInterval_ = 0;
    QDate periodStart_;
    QDate periodEnd_;
    BalanceStatus balanceStatus_{};
    std::experimental::optional<int> overtime_;
    QMap<int, int> overtimeByType_;
    QMap<int, int> restoreOvertimeByType_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, balance_),
            ORVANE_FIELD(Archive, allocatedTime_),
            ORVANE_FIELD(Archive, performedTime_),
            ORVANE_FIELD(Archive, remainingTime_),
            ORVANE_FIELD(Archive, startingBalance_),
            ORVANE_FIELD(Archive, rollOverBalance_),
            ORVANE_FIELD(Archive, startingUnaccountedTime_),
            ORVANE_FIELD(Archive, rollingUnaccountedTime_),
            ORVANE_FIELD(Archive, rollOverUnaccountedTime_),
            ORVANE_FIELD(Archive, totalWorktimeInInterval_),
            ORVANE_FIELD(Archive, totalUnaccountedTimeInInterval_),
            ORVANE_FIELD(Archive, balanceDeltaInInterval_),
            ORVANE_FIELD(Archive, periodStart_),
            ORVANE_FIELD(Archive, periodEnd_),
            ORVANE_FIELD(Archive, balanceStatus_),
            ORVANE_FIELD(Archive, overtime_),
            ORVANE_FIELD(Archive, overtimeByType_),
            ORVANE_FIELD(Archive, restoreOvertimeByType_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::BalanceDataBase)
