#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IUploadAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "UploadAPIService": every remote method is one row of its table. The six upload
// signals are re-emitted on the carrier; the queued token and upload results reach the callbacks
// handed to initUpload and immediateUpload.
class RemoteUploadAPIService : public RemoteServiceBase, public common::IUploadAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IUploadAPIService)

public:
    RemoteUploadAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                           std::shared_ptr<common::ServerControlService> serverControlService,
                           std::shared_ptr<SignalClient> signalClient);
    ~RemoteUploadAPIService() override;

    ORVANE_UPLOAD_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
