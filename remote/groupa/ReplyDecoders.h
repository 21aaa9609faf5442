#pragma once

#include "libs/common/AdministratorData.h"
#include "libs/common/DataSet.h"
#include "libs/common/ReportEnums.h"
#include "libs/common/UserDataResponse.h"
#include "libs/common/WorktimeCacheInconsistency.h"
#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "serialization/records/AccessMapResult.h"
#include "serialization/records/ActivityIntervals.h"
#include "serialization/records/AggregatedWorktime.h"
#include "serialization/records/BalanceData.h"
#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/LoadedPlugin.h"
#include "serialization/records/LoginProvider.h"
#include "serialization/records/LoginResponse.h"
#include "serialization/records/PatrolTraversalData.h"
#include "serialization/records/ReleaseNote.h"
#include "serialization/records/UserLoginResponse.h"
#include "serialization/records/DayOffLimitInfo.h"
#include "serialization/records/ImportError.h"
#include "serialization/records/PersonalWebConfigData.h"
#include "serialization/records/PrivilegeSet.h"
#include "serialization/records/WorktimeDataResponse.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/LatestRepositoryData.h"
#include "libs/entity/UserQuery.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

// The result types of the group-A methods. Each one's reply decoder (fromJson over Envelope<T>)
// is compiled once, in ReplyDecoders.cpp; every caller links to that instance.
namespace orvane::remote::groupa {

using DataSetPtr = std::shared_ptr<common::DataSet>;
using CollisionList = QList<QPair<QPair<QDate, int>, QPair<QString, bool>>>;
using CombinedWorktime =
    QList<QPair<common::ReportLevel, QMap<QDate, QMap<int, common::AggregatedWorktime>>>>;
using CacheIntegrity = QMap<int, QMap<QDate, QList<common::WorktimeCacheInconsistency>>>;
using InducedFailPoints = QMap<int, QMap<QDate, common::WorktimeDataFormat>>;
using ShiftCalendarData = QMap<QDate, QMap<int, int>>;
using ActivityIntervalsByDay = QMap<QDate, QMap<int, common::ActivityIntervals>>;
using AggregationByDay = QMap<QDate, QMap<int, common::AggregatedWorktime>>;
using BalanceByDay = QMap<QDate, common::BalanceData>;
using PendingDayOffs = QPair<QPair<DataSetPtr, QSet<int>>, QMap<int, QList<QPair<int, QDate>>>>;
using WorktimeUsersPage = QPair<QList<db::UserQuery::getProjectionForWorktimeUsersRow>, int>;
using PatrolTraversals = QPair<QList<common::PatrolTraversalData>, DataSetPtr>;
using AvailableDayOffImport = QPair<QMap<int, QMap<int, QList<int>>>, QList<int>>;
using DataSetAndNumber = QPair<DataSetPtr, int>;
using DataSetAndIds = QPair<DataSetPtr, QList<int>>;
using DayOffLimitViolations = QPair<DataSetPtr, QMap<int, QMap<int, QList<QDate>>>>;
using DataSetAndBalances = QPair<DataSetPtr, QMap<int, QMap<QDate, common::BalanceData>>>;
using PathAccess = QPair<QString, bool>;
using DataSetAndDayOffLimits = QPair<DataSetPtr, QMap<int, common::DayOffLimitInfo>>;
using DataSetAndPersonalWebConfig = QPair<DataSetPtr, common::PersonalWebConfigData>;
using AccessZoneSet = QSet<std::shared_ptr<db::AccessZone>>;
using LatestRepository = QPair<QString, std::shared_ptr<db::LatestRepositoryData>>;

} // namespace orvane::remote::groupa

#define ORVANE_GA_REPLY_TYPES(X)                                 \
    X(orvane::remote::groupa::DataSetPtr)                        \
    X(bool)                                                      \
    X(QList<int>)                                                \
    X(QSet<int>)                                                 \
    X(QDateTime)                                                 \
    X(orvane::common::FileResult)                                \
    X(QList<orvane::common::FileResult>)                         \
    X(orvane::common::AccessMapResult)                           \
    X(orvane::common::AdministratorData)                         \
    X(orvane::common::LoginResponse)                             \
    X(orvane::common::UserLoginResponse)                         \
    X(orvane::common::UserDataResponse)                          \
    X(QList<orvane::common::CompanyAndRelatedAdminGroup>)        \
    X(QList<orvane::common::LoadedPlugin>)                       \
    X(QList<orvane::common::LoginProvider>)                      \
    X(QList<orvane::common::ReleaseNote>)                        \
    X(orvane::remote::groupa::CollisionList)                     \
    X(orvane::remote::groupa::CombinedWorktime)                  \
    X(QMap<int, QList<int>>)                                     \
    X(orvane::remote::groupa::CacheIntegrity)                    \
    X(orvane::remote::groupa::InducedFailPoints)                 \
    X(orvane::remote::groupa::ShiftCalendarData)                 \
    X(orvane::remote::groupa::ActivityIntervalsByDay)            \
    X(orvane::remote::groupa::AggregationByDay)                  \
    X(orvane::remote::groupa::BalanceByDay)                      \
    X(orvane::remote::groupa::PendingDayOffs)                    \
    X(orvane::remote::groupa::WorktimeUsersPage)                 \
    X(orvane::remote::groupa::PatrolTraversals)                  \
    X(orvane::remote::groupa::AvailableDayOffImport)             \
    X(orvane::remote::groupa::DataSetAndNumber)                  \
    X(orvane::remote::groupa::DataSetAndIds)                     \
    X(orvane::remote::groupa::DayOffLimitViolations)             \
    X(orvane::remote::groupa::DataSetAndBalances)                \
    X(orvane::remote::groupa::PathAccess)                        \
    X(orvane::db::DepartmentAdministratorsRelationAccessLevel)   \
    X(orvane::common::ImportError)                               \
    X(orvane::common::PrivilegeSet)                              \
    X(orvane::common::WorktimeDataResponse)                      \
    X(orvane::remote::groupa::DataSetAndDayOffLimits)            \
    X(orvane::remote::groupa::DataSetAndPersonalWebConfig)       \
    X(orvane::remote::groupa::AccessZoneSet)                     \
    X(orvane::remote::groupa::LatestRepository)

#define ORVANE_GA_DECLARE_REPLY_DECODER(...) \
    extern template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GA_REPLY_TYPES(ORVANE_GA_DECLARE_REPLY_DECODER)
#undef ORVANE_GA_DECLARE_REPLY_DECODER
