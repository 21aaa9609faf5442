#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IUploadFileService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "UploadFileService": every remote method is one row of its table. The service pushes
// nothing: every pushed signal or callback is reported as unknown.
class RemoteUploadFileService : public RemoteServiceBase, public common::IUploadFileService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IUploadFileService)

public:
    RemoteUploadFileService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
             std::shared_ptr<common::ServerControlService> serverControlService,
             std::shared_ptr<SignalClient> signalClient);
    ~RemoteUploadFileService() override;

    ORVANE_UPLOAD_FILE_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
