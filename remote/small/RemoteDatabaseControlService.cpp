#include "remote/small/RemoteDatabaseControlService.h"

#include "remote/core/FromJson.h"
#include "remote/core/PushMessage.h"
#include "remote/small/ServerDatabaseConnection.h"
#include "remote/small/SmallRequests.h"

namespace orvane::remote {

namespace database_control_detail {

// "params" of "databaseConnectionError".
struct DatabaseErrorParams
{
    QString message;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, message)});
    }
};

} // namespace database_control_detail

RemoteDatabaseControlService::RemoteDatabaseControlService(
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
    std::shared_ptr<common::ServerControlService> serverControlService, std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("DatabaseControlService"))
{
}

RemoteDatabaseControlService::~RemoteDatabaseControlService() = default;

std::shared_ptr<sqnd::common::AsyncFunction<common::DatabaseNode>> RemoteDatabaseControlService::getDatabaseConnection()
{
    return convertedCall<common::DatabaseNode, small::ServerDatabaseConnection>(
        small::databasecontrol::getDatabaseConnection{},
        [](const small::ServerDatabaseConnection& connection) { return connection.node; });
}

bool RemoteDatabaseControlService::testDatabaseConnection(common::DatabaseNode)
{
    throwNotSupported();
}

bool RemoteDatabaseControlService::setDatabaseConnection(common::DatabaseNode)
{
    throwNotSupported();
}

void RemoteDatabaseControlService::initializeDatabase()
{
    throwNotSupported();
}

void RemoteDatabaseControlService::deinitializeDatabase()
{
    throwNotSupported();
}

void RemoteDatabaseControlService::onSignalReceived(const QString& message)
{
    const auto signal = getSignalName(message, QStringLiteral("signal"));
    if (signal.first != QLatin1String("databaseConnectionError")) {
        RemoteServiceBase::onSignalReceived(message);
        return;
    }
    qDebug() << qPrintable(QStringLiteral("Signal received in ") + serviceName) << signal.first
             << (signal.second ? *signal.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    try {
        const auto record =
            fromJson<PushMessage<database_control_detail::DatabaseErrorParams>>(message, QStringLiteral("signal"));
        emit meta()->databaseConnectionError(record.params.message);
    } catch (...) {
        qCritical() << "Deserialization error in" << serviceName << "while handling signals.";
    }
}

} // namespace orvane::remote

#include "moc_RemoteDatabaseControlService.cpp"
