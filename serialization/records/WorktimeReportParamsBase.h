#pragma once

#include "libs/common/DataSet.h"
#include "libs/common/ReportEnums.h"
#include "serialization/records/QWILExportParams.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/records/RelativeInterval.h"
#include "serialization/records/ReportColumn.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QTime>

#include <memory>

namespace orvane::common {

// What a worktime report or export is made of: type, users, period, columns, required level,
// pending changes to take into account and the options of the payroll exports.
struct WorktimeReportParamsBase
{
    ReportTypes reportType_{};
    bool skipCacheUpdate_ = false;
    int companyId_ = 0;
    QList<int> userIds_;
    QList<int> departmentIds_;
    QList<ReportColumn> reportColumns_;
    QDate startDate_;
    QTime startTime_;
    QDate endDate_;
    QTime endTime_;
    ReportLevel requiredReportLevel_{};
    std::shared_ptr<DataSet> pendingDataSet_;
    RelativeInterval relativeTimeInterval_;
    bool includeSummary_ = false;
    bool ignoreUnclosedDayRestrictions_ = false;
    ReportDocumentCount documentCount_{};
    ReportDebugLevel debugLevel_{};
    ReportDebugLevel pipelineDebugLevel_{};
    ReportDebugLevel validationLevel_{};
    NexonBerWorktimeHandling nexonHandling_{};
    bool nexonQuotationMarks_ = false;
    bool nexonGenerateFutureData_ = false;
    QList<int> dayOffTypeIds_;
    QList<db::AttendanceRequestStatus> dayOffStatuses_;
    bool dayOffSummaryUniteLines_ = false;
    int periodId_ = 0;
    int profileId_ = 0;
    QList<int> violationFilter_;
    QList<ReportColumn> calendarCellColumns_;
    QList<ReportColumn> calendarDetailColumns_;
    bool logaDeleteEvents_ = false;
    bool logaSimplified_ = false;
    ReportUserIdentifier userIdentifier_{};
    bool kulcsDaysOffOnly_ = false;
    KulcsIncludedFiles kulcsFilesToExport_{};
    bool isSinglePage_ = false;
    QWILExportParams qwilParams_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, reportType_),
            ORVANE_FIELD(Archive, skipCacheUpdate_),
            ORVANE_FIELD(Archive, companyId_),
            ORVANE_FIELD(Archive, userIds_),
            ORVANE_FIELD(Archive, departmentIds_),
            ORVANE_FIELD(Archive, reportColumns_),
            ORVANE_FIELD(Archive, startDate_),
            ORVANE_FIELD(Archive, startTime_),
            ORVANE_FIELD(Archive, endDate_),
            ORVANE_FIELD(Archive, endTime_),
            ORVANE_FIELD(Archive, requiredReportLevel_),
            ORVANE_FIELD(Archive, pendingDataSet_),
            ORVANE_FIELD(Archive, relativeTimeInterval_),
            ORVANE_FIELD(Archive, includeSummary_),
            ORVANE_FIELD(Archive, ignoreUnclosedDayRestrictions_),
            ORVANE_FIELD(Archive, documentCount_),
            ORVANE_FIELD(Archive, debugLevel_),
            ORVANE_FIELD(Archive, pipelineDebugLevel_),
            ORVANE_FIELD(Archive, validationLevel_),
            ORVANE_FIELD(Archive, nexonHandling_),
            ORVANE_FIELD(Archive, nexonQuotationMarks_),
            ORVANE_FIELD(Archive, nexonGenerateFutureData_),
            ORVANE_FIELD(Archive, dayOffTypeIds_),
            ORVANE_FIELD(Archive, dayOffStatuses_),
            ORVANE_FIELD(Archive, dayOffSummaryUniteLines_),
            ORVANE_FIELD(Archive, periodId_),
            ORVANE_FIELD(Archive, profileId_),
            ORVANE_FIELD(Archive, violationFilter_),
            ORVANE_FIELD(Archive, calendarCellColumns_),
            ORVANE_FIELD(Archive, calendarDetailColumns_),
            ORVANE_FIELD(Archive, logaDeleteEvents_),
            ORVANE_FIELD(Archive, logaSimplified_),
            ORVANE_FIELD(Archive, userIdentifier_),
            ORVANE_FIELD(Archive, kulcsDaysOffOnly_),
            ORVANE_FIELD(Archive, kulcsFilesToExport_),
            ORVANE_FIELD(Archive, isSinglePage_),
            ORVANE_FIELD(Archive, qwilParams_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WorktimeReportParamsBase)
