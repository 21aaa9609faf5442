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

    std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> getReaderNames(common::CallerContext context) override;
    Task readCardWithReader(int readerId, CardCallback callback, common::CallerContext context) override;
    Task stopRead(int readerId) override;
    std::shared_ptr<sqnd::common::AsyncFunction<QList<QString>>> getSerialReaders() override;
    Task readCardWithSerialReader(QString serialPortName, CardCallback callback, common::CallerContext context) override;
    Task stopReadSerial(QString serialPortName) override;
    std::shared_ptr<sqnd::common::AsyncFunction<common::UserDataResponse>>
    getCardFromNumber(quint64 number, common::CallerContext context) override;

public Q_SLOTS:
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
