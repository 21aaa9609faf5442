#pragma once

#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// What employees and their bosses may see and do on the personal web pages. Read and written
// with the same table.
struct PersonalWebConfigData
{
    bool arrivalEditable_ = false;
    bool leaveEditable_ = false;
    QList<int> editableActivityCodes_;
    QList<db::AcceptedWorktimeValue> employeeCanSee_;
    QList<db::AcceptedWorktimeValue> bossCanSee_;
    db::SharedCalendarOption calendarShareMode_{};
    bool isWorkshiftInfoShared_ = false;
    db::WorktimeWebConfigDisplayedIndicators displayedIndicators_{};
    QList<int> assignableDayOffTypes_;
    QList<int> requestableDayOffTypes_;
    QList<BossWebCalendarTypes> bossCanRegister_;
    bool canDownloadAttendanceSheet_ = false;
    bool bossCanDownloadAttendanceSheet_ = false;
    bool bossCanLockMonths_ = false;
    int overtimeThreshold_ = 0;
    int unaccountedThreshold_ = 0;
    int overtimeContinousThreshold_ = 0;
    int unaccountedContinousThreshold_ = 0;
    bool employeesCanSeeBoss_ = false;
    bool bossCanSeeOtherBosses_ = false;
    bool onlyCurrentCustomActivities_ = false;
    db::OvertimeSchedulingMethods overtimeSchedulingMethods_{};
    db::WebRequestOptions webRequestOptions_{};
    int sessionTimeOut_ = 0;
    db::WebSpecialLoginMethods allowedSpecialLoginMethods_{};

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, arrivalEditable_),
            ORVANE_FIELD(Archive, leaveEditable_),
            ORVANE_FIELD(Archive, editableActivityCodes_),
            ORVANE_FIELD(Archive, employeeCanSee_),
            ORVANE_FIELD(Archive, bossCanSee_),
            ORVANE_FIELD(Archive, calendarShareMode_),
            ORVANE_FIELD(Archive, isWorkshiftInfoShared_),
            ORVANE_FIELD(Archive, displayedIndicators_),
            ORVANE_FIELD(Archive, assignableDayOffTypes_),
            ORVANE_FIELD(Archive, requestableDayOffTypes_),
            ORVANE_FIELD(Archive, bossCanRegister_),
            ORVANE_FIELD(Archive, canDownloadAttendanceSheet_),
            ORVANE_FIELD(Archive, bossCanDownloadAttendanceSheet_),
            ORVANE_FIELD(Archive, bossCanLockMonths_),
            ORVANE_FIELD(Archive, overtimeThreshold_),
            ORVANE_FIELD(Archive, unaccountedThreshold_),
            ORVANE_FIELD(Archive, overtimeContinousThreshold_),
            ORVANE_FIELD(Archive, unaccountedContinousThreshold_),
            ORVANE_FIELD(Archive, employeesCanSeeBoss_),
            ORVANE_FIELD(Archive, bossCanSeeOtherBosses_),
            ORVANE_FIELD(Archive, onlyCurrentCustomActivities_),
            ORVANE_FIELD(Archive, overtimeSchedulingMethods_),
            ORVANE_FIELD(Archive, webRequestOptions_),
            ORVANE_FIELD(Archive, sessionTimeOut_),
            ORVANE_FIELD(Archive, allowedSpecialLoginMethods_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PersonalWebConfigData)
