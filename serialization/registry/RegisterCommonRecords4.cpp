// Files a quarter of the records of orvane::common (compiled on its own: each registration
// instantiates the record's JSON and variant readers and writers).
#include "serialization/registry/Registration.h"
#include "serialization/registry/TypeCatalogue.h"

#include "serialization/records/RelativeIntervalBase.h"
#include "serialization/records/ReportColumnBase.h"
#include "serialization/records/SMTPConnection.h"
#include "serialization/records/TerminalFirmware.h"
#include "serialization/records/TerminalFirmwareBundle.h"
#include "serialization/records/TerminalFirmwareCatalog.h"
#include "serialization/records/TerminalFirmwareInfo.h"
#include "serialization/records/TerminalFirmwareSlice.h"
#include "serialization/records/TerminalHeartbeatResponse.h"
#include "serialization/records/TerminalInitializationData.h"
#include "serialization/records/WebCertificate.h"
#include "serialization/records/WebCertificateFilterCertificateTypes.h"
#include "serialization/records/WebCertificateFilterDepartments.h"
#include "serialization/records/WebCertificateFilterUsers.h"
#include "serialization/records/WebCertificateFilters.h"
#include "serialization/records/WorkShiftExportFormat.h"
#include "serialization/records/WorktimeMeta.h"
#include "serialization/records/WorktimeReportParamsBase.h"
#include "serialization/records/XlsxExportTheme.h"

namespace orvane::serialization::catalogue_detail {

void registerCommonRecords4()
{
#define ORVANE_RECORD_ROW(Name) registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES_4(ORVANE_RECORD_ROW)
#undef ORVANE_RECORD_ROW
}

} // namespace orvane::serialization::catalogue_detail
