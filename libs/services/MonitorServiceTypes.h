#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/ACUStatus.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/DoorStatus.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/EventQuery.h"
#include "libs/entity/ReaderStatus.h"
#include "libs/entity/User.h"
#include "libs/entity/UserQuery.h"
#include "serialization/records/AdminInitialData.h"
#include "serialization/records/AlertsManagerData.h"
#include "serialization/records/Culture.h"
#include "serialization/records/Dictionary.h"
#include "serialization/records/DoorStatusData.h"
#include "serialization/records/EvacuationData.h"
#include "serialization/records/EventProjection.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/FAQCategory.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/LPRResult.h"
#include "serialization/records/PersonLocation.h"
#include "serialization/records/ProjectionDataResponse.h"
#include "serialization/records/TrackingData.h"
#include "serialization/records/VersionedContent.h"
#include "serialization/records/XlsxExportTheme.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <experimental/optional>
#include <memory>

// Argument and result types of the monitor and mobile services, one name each where the type holds
// a comma (the method tables take one token per type).
namespace orvane::common {

// Which rows of a list a query returns: first and second as the server and the screen agree.
using OptionalLimit = std::experimental::optional<QPair<int, int>>;
using IntPair = QPair<int, int>;
// A captured snapshot: its name and its image bytes.
using Snapshot = QPair<QString, QByteArray>;
using DoorCameraMap = QMap<db::DoorCameraRelationDirection, QPair<QString, QString>>;
using EntityTypeCounts = QMap<db::EntityType, int>;
using UploadHistory = QMap<QDateTime, QPair<QString, db::UploadLogStatus>>;
using PresenceMap = QMap<std::shared_ptr<db::User>, QPair<QDateTime, QString>>;
using TutorialSteps = QList<QPair<TutorialStep, TutorialStepState>>;
using AcuStatusMap = QMap<int, db::ACUStatus>;
using DoorStatusMap = QMap<int, db::DoorStatus>;
using ReaderStatusMap = QMap<int, db::ReaderStatus>;
using EventListPage = ProjectionDataResponseWithDeletedVideo<db::EventQuery::getProjectionForEventListRow>;
using PersonLocationPage = ProjectionDataResponse<db::UserQuery::getProjectionForPersonLocationRow>;
using TruckActivityPage = ProjectionDataResponseWithAuxUserItems<db::EventQuery::getProjectionForTruckEventsRow>;
using AdminInitialContent = VersionedContent<AdminInitialData>;
// Receives the plates recognised on a camera channel, or nothing when none was.
using LprCallback = std::shared_ptr<Callback<std::experimental::optional<LPRResult>>>;

} // namespace orvane::common
