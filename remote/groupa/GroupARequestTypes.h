#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/EntityEnums.h"
#include "remote/core/RequestTypes.h"
#include "serialization/records/AccessMapHeaders.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/PersonalWebConfigData.h"
#include "serialization/records/PrivilegeSet.h"
#include "serialization/records/WorkShiftExportFormat.h"
#include "serialization/records/WorktimeReportParams.h"
#include "serialization/records/XlsxExportTheme.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <experimental/optional>
#include <memory>

// Argument types of the group-A request rows beside the shared ones, one name each so that a row's
// (Type, member) pair holds no comma.
namespace orvane::remote::groupa {

using namespace ::orvane::remote::request;

using DateRangesByKey = QMap<int, QList<QPair<QDate, QDate>>>;
using DateNumbersByKey = QMap<int, QMap<QDate, int>>;
using DateFormatsByKey = QMap<int, QMap<QDate, common::WorktimeDataFormat>>;
using WorktimeFormatList = QList<common::WorktimeDataFormat>;
using ReportLogStatusList = OmittedAtDefault<QList<db::AutomatedReportLogEntryStatus>>;
using SavedFilterTypePlainList = QList<db::SavedFilterFilterType>;
using SavedFilterTypeList = OmittedAtDefault<QList<db::SavedFilterFilterType>>;
using TraversalStatusList = QList<db::PatrolRouteTraversalStatus>;
using WorktimeLogEventList = QList<db::WorktimeLogEntryEvent>;
using PrivilegeCallback = std::shared_ptr<common::Callback<common::PrivilegeSet>>;
using WorktimeUsersOrderingList = QList<db::UserQuery::getProjectionForWorktimeUsersOrdering>;
using OptDayOffEntriesByUser = OmittedAtDefault<DayOffEntriesByUser>;

// "orderingList": left out while it is the one term the server orders by anyway.
struct UserShiftsOrderingList : OmittedAtDefault<QList<db::UserQuery::getProjectionForUserShiftsOrdering>>
{
    UserShiftsOrderingList()
        : OmittedAtDefault<QList<db::UserQuery::getProjectionForUserShiftsOrdering>>(
            {db::UserQuery::getProjectionForUserShiftsOrdering::user_displayName_Ascending})
    {
    }
    using OmittedAtDefault<QList<db::UserQuery::getProjectionForUserShiftsOrdering>>::operator=;
};

// "date" of the worktime-profiles projection: its default is the moment the record is made, so the
// member travels in practice on every call.
struct OptDateTimeNow : OmittedAtDefault<QDateTime>
{
    OptDateTimeNow()
        : OmittedAtDefault<QDateTime>(QDateTime::currentDateTime())
    {
    }
    using OmittedAtDefault<QDateTime>::operator=;
};

} // namespace orvane::remote::groupa
