#pragma once

#include "libs/services/IGetCardService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "GetCardService": read cards arrive as pushed callbacks of the read calls.
class RemoteGetCardService : public SmallServiceClient, public common::IGetCardService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IGetCardService)

public:
    RemoteGetCardService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                         std::shared_ptr<common::ServerControlService> serverControlService,
                         std::shared_ptr<SignalClient> signalClient);
    ~RemoteGetCardService() override;

    ORVANE_GET_CARD_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

public Q_SLOTS:
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
