#pragma once

#include "libs/common/ReportEnums.h"
#include "serialization/records/BreaktimeData.h"
#include "serialization/records/DailyLastEvent.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/records/WorktimeMeta.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One user's worktime figures for one day, as the server aggregates them for reports.
// Durations are whole minutes; the optional figures are absent when the server does not know them.
struct AggregatedWorktimeBase
{
    QString userName_;
    QDate date_;
    QDateTime arrival_;
    QDateTime leave_;
    QDateTime firstActivity_;
    QDateTime lastActivity_;
    int attendance_ = 0;
    int arrivalLeaveDifference_ = 0;
    int profileId_ = 0;
    int shiftId_ = 0;
    db::ShiftDetectionMethods shiftDetection_{};
    int lastDayShiftId_ = 0;
    int nextDayShiftId_ = 0;
    QString profileName_;
    QString shiftName_;
    QString shiftCode_;
    QString normalTime_;
    int worktime_ = 0;
    int restoreWorktime_ = 0;
    int overtime_ = 0;
    int breaktime_ = 0;
    int fixBreaktime_ = 0;
    int paidBreaktime_ = 0;
    int otherBreaktimes_ = 0;
    int lateArrival_ = 0;
    int earlyLeave_ = 0;
    int unaccountedActivities_ = 0;
    int unaccountedOvertime_ = 0;
    int unauthorizedBreaktime_ = 0;
    int paidUnauthorizedBreaktime_ = 0;
    int mandatoryViolation_ = 0;
    int overtimeViolation_ = 0;
    int notEnoughWork_ = 0;
    QDateTime overtimeStart_;
    QMap<int, int> overtimeByType_;
    QMap<int, int> restoreOvertimeByType_;
    QMap<int, int> allowanceByType_;
    QMap<int, BreaktimeData> breaktimeByType_;
    QMap<int, int> activityByType_;
    bool isAbsent_ = false;
    bool isRestDay_ = false;
    int dayTypeId_ = 0;
    int dayOffTypeId_ = 0;
    int restTime_ = 0;
    int dayOffTime_ = 0;
    bool shouldAcceptRestDay_ = false;
    QString warnings_;
    std::experimental::optional<int> balance_;
    int balanceDelta_ = 0;
    std::experimental::optional<int> allocatedTime_;
    std::experimental::optional<int> performedTime_;
    std::experimental::optional<int> remainingTime_;
    std::experimental::optional<int> rollingUnaccountedTime_;
    std::experimental::optional<int> totalWorktimeInInterval_;
    std::experimental::optional<int> totalUnaccountedInInterval_;
    std::experimental::optional<int> balanceDeltaInInterval_;
    int expectedWork_ = 0;
    db::WorktimeProblemSeverities highestSeverityProblem_{};
    db::WorktimeProblems problems_{};
    QString icon_;
    QDate periodicControlIntervalStart_;
    QDate periodicControlIntervalEnd_;
    QMap<int, int> correctionRestoreMap_;
    std::experimental::optional<DailyLastEvent> dailyLastEvent_;
    bool isDayUnclosed_ = false;
    WorktimeMeta meta_;
    int timeSpentOutside_ = 0;
    QMap<int, int> activityCountByType_;
    BalanceStatus balanceStatus_{};
    int userId_ = 0;
    QMap<int, int> lunmarWorktimeByLines_;
    QMap<int, int> lunmarWorktimeByCostCenters_;
    QMap<int, int> lunmarWage_;
    QString violationInfo_;
    QMap<int, int> zephraWorktimeByProjectIds_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userName_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, arrival_),
            ORVANE_FIELD(Archive, leave_),
            ORVANE_FIELD(Archive, firstActivity_),
            ORVANE_FIELD(Archive, lastActivity_),
            ORVANE_FIELD(Archive, attendance_),
            ORVANE_FIELD(Archive, arrivalLeaveDifference_),
            ORVANE_FIELD(Archive, profileId_),
            ORVANE_FIELD(Archive, shiftId_),
            ORVANE_FIELD(Archive, shiftDetection_),
            ORVANE_FIELD(Archive, lastDayShiftId_),
            ORVANE_FIELD(Archive, nextDayShiftId_),
            ORVANE_FIELD(Archive, profileName_),
            ORVANE_FIELD(Archive, shiftName_),
            ORVANE_FIELD(Archive, shiftCode_),
            ORVANE_FIELD(Archive, normalTime_),
            ORVANE_FIELD(Archive, worktime_),
            ORVANE_FIELD(Archive, restoreWorktime_),
            ORVANE_FIELD(Archive, overtime_),
            ORVANE_FIELD(Archive, breaktime_),
            ORVANE_FIELD(Archive, fixBreaktime_),
            ORVANE_FIELD(Archive, paidBreaktime_),
            ORVANE_FIELD(Archive, otherBreaktimes_),
            ORVANE_FIELD(Archive, lateArrival_),
            ORVANE_FIELD(Archive, earlyLeave_),
            ORVANE_FIELD(Archive, unaccountedActivities_),
            ORVANE_FIELD(Archive, unaccountedOvertime_),
            ORVANE_FIELD(Archive, unauthorizedBreaktime_),
            ORVANE_FIELD(Archive, paidUnauthorizedBreaktime_),
            ORVANE_FIELD(Archive, mandatoryViolation_),
            ORVANE_FIELD(Archive, overtimeViolation_),
            ORVANE_FIELD(Archive, notEnoughWork_),
            ORVANE_FIELD(Archive, overtimeStart_),
            ORVANE_FIELD(Archive, overtimeByType_),
            ORVANE_FIELD(Archive, restoreOvertimeByType_),
            ORVANE_FIELD(Archive, allowanceByType_),
            ORVANE_FIELD(Archive, breaktimeByType_),
            ORVANE_FIELD(Archive, activityByType_),
            ORVANE_FIELD(Archive, isAbsent_),
            ORVANE_FIELD(Archive, isRestDay_),
            ORVANE_FIELD(Archive, dayTypeId_),
            ORVANE_FIELD(Archive, dayOffTypeId_),
            ORVANE_FIELD(Archive, restTime_),
            ORVANE_FIELD(Archive, dayOffTime_),
            ORVANE_FIELD(Archive, shouldAcceptRestDay_),
            ORVANE_FIELD(Archive, warnings_),
            ORVANE_FIELD(Archive, balance_),
            ORVANE_FIELD(Archive, balanceDelta_),
            ORVANE_FIELD(Archive, allocatedTime_),
            ORVANE_FIELD(Archive, performedTime_),
            ORVANE_FIELD(Archive, remainingTime_),
            ORVANE_FIELD(Archive, rollingUnaccountedTime_),
            ORVANE_FIELD(Archive, totalWorktimeInInterval_),
            ORVANE_FIELD(Archive, totalUnaccountedInInterval_),
            ORVANE_FIELD(Archive, balanceDeltaInInterval_),
            ORVANE_FIELD(Archive, expectedWork_),
            ORVANE_FIELD(Archive, highestSeverityProblem_),
            ORVANE_FIELD(Archive, problems_),
            ORVANE_FIELD(Archive, icon_),
            ORVANE_FIELD(Archive, periodicControlIntervalStart_),
            ORVANE_FIELD(Archive, periodicControlIntervalEnd_),
            ORVANE_FIELD(Archive, correctionRestoreMap_),
            ORVANE_FIELD(Archive, dailyLastEvent_),
            ORVANE_FIELD(Archive, isDayUnclosed_),
            ORVANE_FIELD(Archive, meta_),
            ORVANE_FIELD(Archive, timeSpentOutside_),
            ORVANE_FIELD(Archive, activityCountByType_),
            ORVANE_FIELD(Archive, balanceStatus_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, lunmarWorktimeByLines_),
            ORVANE_FIELD(Archive, lunmarWorktimeByCostCenters_),
            ORVANE_FIELD(Archive, lunmarWage_),
            ORVANE_FIELD(Archive, violationInfo_),
            ORVANE_FIELD(Archive, zephraWorktimeByProjectIds_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AggregatedWorktimeBase)
