#include "remote/small/RemoteGetCardService.h"

#include "remote/core/DispatchPush.h"
#include "remote/small/EntitySignalPayloads.h"
#include "remote/small/SmallRequests.h"

namespace orvane::remote {

RemoteGetCardService::RemoteGetCardService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                           std::shared_ptr<common::ServerControlService> serverControlService,
                                           std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("GetCardService"))
{
}

RemoteGetCardService::~RemoteGetCardService() = default;

std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>>
RemoteGetCardService::getReaderNames(common::CallerContext context)
{
    small::getcard::getReaderNames row;
    row.context = std::move(context);
    return typedCall<QMap<int, QString>>(std::move(row));
}

RemoteGetCardService::Task RemoteGetCardService::readCardWithReader(int readerId, CardCallback callback,
                                                                    common::CallerContext context)
{
    small::getcard::readCardWithReader row;
    row.readerId = readerId;
    row.callback = std::move(callback);
    row.context = std::move(context);
    return voidCall(std::move(row));
}

RemoteGetCardService::Task RemoteGetCardService::stopRead(int readerId)
{
    small::getcard::stopRead row;
    row.readerId = readerId;
    return voidCall(std::move(row));
}

std::shared_ptr<sqnd::common::AsyncFunction<QList<QString>>> RemoteGetCardService::getSerialReaders()
{
    return typedCall<QList<QString>>(small::getcard::getSerialReaders{});
}

RemoteGetCardService::Task RemoteGetCardService::readCardWithSerialReader(QString serialPortName, CardCallback callback,
                                                                          common::CallerContext context)
{
    small::getcard::readCardWithSerialReader row;
    row.serialPortName = std::move(serialPortName);
    row.callback = std::move(callback);
    row.context = std::move(context);
    return voidCall(std::move(row));
}

RemoteGetCardService::Task RemoteGetCardService::stopReadSerial(QString serialPortName)
{
    small::getcard::stopReadSerial row;
    row.serialPortName = std::move(serialPortName);
    return voidCall(std::move(row));
}

std::shared_ptr<sqnd::common::AsyncFunction<common::UserDataResponse>>
RemoteGetCardService::getCardFromNumber(quint64 number, common::CallerContext context)
{
    small::getcard::getCardFromNumber row;
    row.number = number;
    row.context = std::move(context);
    return typedCall<common::UserDataResponse>(std::move(row));
}

void RemoteGetCardService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message,
                           {pushCallbackReadAs<common::UserDataResponse, small::PushRecord<common::UserDataResponse>>(
                               "common::UserDataResponse")});
}

} // namespace orvane::remote

#include "moc_RemoteGetCardService.cpp"
