#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/AdminPreferences.h"
#include "libs/entity/ComplexTypes.h"
#include "libs/entity/DashboardSettings.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/SavedFilter.h"
#include "libs/entity/ViewPreference.h"
#include "libs/services/ACUDiscoveryResponse.h"
#include "libs/services/EmailMessage.h"
#include "libs/services/EmailRecipient.h"
#include "serialization/records/DataHandlingResult.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/ImportError.h"
#include "serialization/records/LPRStatus.h"
#include "serialization/records/SMTPConnection.h"
#include "serialization/records/XlsxExportTheme.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <experimental/optional>
#include <memory>

// The value types of the two settings services whose names hold a comma or repeat often.
namespace orvane::common {

using ListeningSockets = QList<QPair<unsigned int, unsigned short>>;
using SerialToAcuId = QMap<QString, int>;
using LPRStatusMap = QMap<int, LPRStatus>;
using FolderSettings = QPair<QPair<bool, QString>, QMap<db::SettingsDataKey, QPair<bool, QString>>>;
using FolderChanges = QMap<db::SettingsDataKey, QString>;
using CompanyDeletionData = QPair<std::shared_ptr<DataSet>, QMap<int, bool>>;
using UserSearchRows = QList<QPair<QList<QString>, int>>;
using EntityIdsByType = QMap<db::EntityType, QList<int>>;
using AdminIdsByCompany = QMap<int, QList<int>>;
using FirmwareProgress = QMap<int, QPair<FirmwareUpdateStatus, int>>;
using FirmwareCallback = std::shared_ptr<Callback<FirmwareProgress>>;
using UploadDoneCallback = std::shared_ptr<Callback<bool>>;
using SettingsValues = QMap<db::SettingsDataKey, QVariant>;
using SettingsKeys = QList<db::SettingsDataKey>;
using SavedFilterList = QList<std::shared_ptr<db::SavedFilter>>;
using OptionalFilterType = std::experimental::optional<db::SavedFilterFilterType>;
using OptionalPort = std::experimental::optional<quint16>;

// An administrator's preferences with the dashboard settings, and the view preferences.
using AdminPreferenceData = QPair<QPair<std::shared_ptr<db::AdminPreferences>, std::shared_ptr<db::DashboardSettings>>,
                                  QList<std::shared_ptr<db::ViewPreference>>>;
// A kind of saved filter and the saved filters of that kind.
using FiltersWithType = QPair<db::SavedFilterFilterType, SavedFilterList>;
using PreferenceCallback = std::shared_ptr<Callback<AdminPreferenceData>>;
using SavedFilterCallback = std::shared_ptr<Callback<FiltersWithType>>;

} // namespace orvane::common
