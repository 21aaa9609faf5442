#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IAttendanceAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "AttendanceAPIService": every method is one row of its table.
class RemoteAttendanceAPIService : public RemoteServiceBase, public common::IAttendanceAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IAttendanceAPIService)

public:
    RemoteAttendanceAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                               std::shared_ptr<common::ServerControlService> serverControlService,
                               std::shared_ptr<SignalClient> signalClient);
    ~RemoteAttendanceAPIService() override;

    ORVANE_ATTENDANCE_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    // Re-emits the service's pushed signals on the carrier.
    void onSignalReceived(const QString& message) override;
    // Hands a pushed invocation to the payload-less callback registered under its token.
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
