#pragma once

#include "serialization/records/ActivityInterval.h"
#include "serialization/records/DailyLastEvent.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/records/WorktimeMeta.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One user's working day as the server evaluated it: profile, shift, arrival and leave,
// the day's activity intervals and allowances, its last event and the evaluation's outcome.
struct ActivityIntervalsBase
{
    QString userName_;
    QDate date_;
    int profileId_ = 0;
    int shiftId_ = 0;
    db::ShiftDetectionMethods shiftDetection_{};
    int lastDayShiftId_ = 0;
    int nextDayShiftId_ = 0;
    QDateTime arrival_;
    QDateTime leave_;
    QString icon_;
    QString profileName_;
    QString shiftName_;
    QString shiftCode_;
    QString normalTime_;
    bool isRestDay_ = false;
    int dayTypeId_ = 0;
    int dayOffTypeId_ = 0;
    bool shouldAcceptRestDay_ = false;
    bool isAbsent_ = false;
    int worktime_ = 0;
    int attendance_ = 0;
    int arrivalLeaveDifference_ = 0;
    QDateTime overtimeStart_;
    QString warnings_;
    QList<ActivityInterval> intervals_;
    QList<ActivityInterval> allowances_;
    std::experimental::optional<DailyLastEvent> dailyLastEvent_;
    bool isDayUnclosed_ = false;
    db::WorktimeProblemSeverities highestSeverityProblem_{};
    db::WorktimeProblems problems_{};
    WorktimeMeta meta_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userName_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, profileId_),
            ORVANE_FIELD(Archive, shiftId_),
            ORVANE_FIELD(Archive, shiftDetection_),
            ORVANE_FIELD(Archive, lastDayShiftId_),
            ORVANE_FIELD(Archive, nextDayShiftId_),
            ORVANE_FIELD(Archive, arrival_),
            ORVANE_FIELD(Archive, leave_),
            ORVANE_FIELD(Archive, icon_),
            ORVANE_FIELD(Archive, profileName_),
            ORVANE_FIELD(Archive, shiftName_),
            ORVANE_FIELD(Archive, shiftCode_),
            ORVANE_FIELD(Archive, normalTime_),
            ORVANE_FIELD(Archive, isRestDay_),
            ORVANE_FIELD(Archive, dayTypeId_),
            ORVANE_FIELD(Archive, dayOffTypeId_),
            ORVANE_FIELD(Archive, shouldAcceptRestDay_),
            ORVANE_FIELD(Archive, isAbsent_),
            ORVANE_FIELD(Archive, worktime_),
            ORVANE_FIELD(Archive, attendance_),
            ORVANE_FIELD(Archive, arrivalLeaveDifference_),
            ORVANE_FIELD(Archive, overtimeStart_),
            ORVANE_FIELD(Archive, warnings_),
            ORVANE_FIELD(Archive, intervals_),
            ORVANE_FIELD(Archive, allowances_),
            ORVANE_FIELD(Archive, dailyLastEvent_),
            ORVANE_FIELD(Archive, isDayUnclosed_),
            ORVANE_FIELD(Archive, highestSeverityProblem_),
            ORVANE_FIELD(Archive, problems_),
            ORVANE_FIELD(Archive, meta_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ActivityIntervalsBase)
