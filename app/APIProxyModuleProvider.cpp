#include "app/APIProxyModuleProvider.h"

#include "app/ServiceProxyBinding.h"
#include "remote/groupa/RemoteAccessControlAPIService.h"
#include "remote/groupa/RemoteAdditionalAPIService.h"
#include "remote/groupa/RemoteAdvancedControlAPIService.h"
#include "remote/groupa/RemoteAttendanceAPIService.h"
#include "remote/groupm/RemoteMonitorAPIService.h"
#include "remote/groups/RemoteSettingsAPIService.h"
#include "remote/groupu/RemoteUploadAPIService.h"
#include "remote/groupu/RemoteUploadFileService.h"
#include "remote/groupu/RemoteUsersAPIService.h"
#include "remote/small/RemoteVenueAdmissionWebAPIService.h"

namespace orvane::remote {

void APIProxyModuleProvider::configure(sauce::Bindings& bindings)
{
    bindServiceProxy<common::IAccessControlAPIService, RemoteAccessControlAPIService>(bindings);
    bindServiceProxy<common::IAdditionalAPIService, RemoteAdditionalAPIService>(bindings);
    bindServiceProxy<common::IAdvancedControlAPIService, RemoteAdvancedControlAPIService>(bindings);
    bindServiceProxy<common::IAttendanceAPIService, RemoteAttendanceAPIService>(bindings);
    bindServiceProxy<common::IMonitorAPIService, RemoteMonitorAPIService>(bindings);
    bindServiceProxy<common::ISettingsAPIService, RemoteSettingsAPIService>(bindings);
    bindServiceProxy<common::IVenueAdmissionWebAPIService, RemoteVenueAdmissionWebAPIService>(bindings);
    bindServiceProxy<common::IUsersAPIService, RemoteUsersAPIService>(bindings);
    bindServiceProxy<common::IUploadAPIService, RemoteUploadAPIService>(bindings);
    bindServiceProxy<common::IUploadFileService, RemoteUploadFileService>(bindings);
    // Rows join as their proxies are built: bindServiceProxy<Interface, Proxy>(bindings);
}

} // namespace orvane::remote
