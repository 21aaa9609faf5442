// Files a quarter of the records of orvane::common (compiled on its own: each registration
// instantiates the record's JSON and variant readers and writers).
#include "serialization/registry/Registration.h"
#include "serialization/registry/TypeCatalogue.h"

#include "serialization/records/FileResultBase.h"
#include "serialization/records/FilterEntityChanges.h"
#include "serialization/records/FingerprintData.h"
#include "serialization/records/FingerprintDto.h"
#include "serialization/records/FirmwareInfo.h"
#include "serialization/records/GuestStressTestParameters.h"
#include "serialization/records/ImportErrorErrors.h"
#include "serialization/records/InitialClientData.h"
#include "serialization/records/LPRResult.h"
#include "serialization/records/LPRStatus.h"
#include "serialization/records/LoadedPlugin.h"
#include "serialization/records/LoadedPluginCheck.h"
#include "serialization/records/LoginProvider.h"
#include "serialization/records/PatrolCheckpointData.h"
#include "serialization/records/PatrolTraversalData.h"
#include "serialization/records/PendingActivityIntervalBase.h"
#include "serialization/records/PendingCalendarEntryBase.h"
#include "serialization/records/PendingCorrectionBase.h"
#include "serialization/records/QWILExportParams.h"

namespace orvane::serialization::catalogue_detail {

void registerCommonRecords3()
{
#define ORVANE_RECORD_ROW(Name) registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES_3(ORVANE_RECORD_ROW)
#undef ORVANE_RECORD_ROW
}

} // namespace orvane::serialization::catalogue_detail
