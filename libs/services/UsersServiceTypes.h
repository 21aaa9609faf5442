#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/services/UploadButtonInfo.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/ACU.h"
#include "libs/entity/CardQuery.h"
#include "libs/entity/CertificateQuery.h"
#include "libs/entity/ConstantPredicate.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/EntityQueryMethod.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/PendingChangeData.h"
#include "libs/entity/UploadLogQuery.h"
#include "libs/entity/User.h"
#include "libs/entity/UserQuery.h"
#include "serialization/records/ACUUploadStatus.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/ImportError.h"
#include "serialization/records/ProjectionDataResponse.h"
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
#include <QUuid>

#include <experimental/optional>
#include <memory>

// Argument and result types of the users, upload and upload-file services, one name each where the
// type holds a comma (the method tables take one token per type).
namespace orvane::common {

// Which rows of a list a query returns: the number of rows, then the number of rows to skip.
using OptionalLimit = std::experimental::optional<QPair<int, int>>;
using IntPairList = QList<QPair<int, int>>;
// The server's report on an upload to the controllers that a save asked for.
using UploadCallback = std::shared_ptr<Callback<UploadRequestResult>>;
// The token of a queued upload request, once the server has queued it.
using QueuedUploadCallback = std::shared_ptr<Callback<std::experimental::optional<QUuid>>>;

using UserList = QList<std::shared_ptr<db::User>>;
// A data set with a number per id (cards per user, users per visitor company).
using DataSetWithCounts = QPair<std::shared_ptr<DataSet>, QMap<int, int>>;
using DataSetWithFlags = QPair<std::shared_ptr<DataSet>, QMap<int, bool>>;
using VenueAdmissionSettingsData = QPair<std::shared_ptr<DataSet>, QPair<bool, QStringList>>;
using CertificateListPage = QPair<QList<db::CertificateQuery::getProjectionForCertificateListRow>, int>;
using UserCertificatesRows = QList<db::UserQuery::getProjectionForUserCertificatesTabRow>;
using UsersRows = QList<db::UserQuery::getProjectionForUsersRow>;
using SavedVisitor = QPair<QSet<int>, bool>;
using CardListPage = ProjectionDataResponse<db::CardQuery::getProjectionForCardListRow>;
using CardHistoryPage = ProjectionDataResponse<db::CardQuery::getProjectionForCardHistoryRow>;
using VisitorsPage = ProjectionDataResponseWithAuxUserItems<db::UserQuery::getProjectionForVisitorsRow>;
using UploadLogPage = ProjectionDataResponse<db::UploadLogQuery::getProjectionForUploadLogRow>;
// Problems found in a photo archive, by kind.
using PhotoImportProblems = QMap<QString, QList<QString>>;
using UploadStatusMap = QMap<int, ACUUploadStatus>;
using PendingChange = QPair<db::PendingChangeDataChangeType, db::PendingChangeDataChangedParameter>;
// Per controller, per entity type, per entity key: the changes that wait for an upload.
using PendingChangeDataMap = QMap<std::shared_ptr<db::ACU>, QMap<db::EntityType, QMap<QString, QList<PendingChange>>>>;
using PendingChangeSet = QSet<std::shared_ptr<db::PendingChangeData>>;
using PendingChangeCache = QMap<QString, QMap<db::PendingChangeDataRelatedEntityType, QMap<int, PendingChangeSet>>>;

} // namespace orvane::common
