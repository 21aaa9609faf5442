#pragma once

#include "libs/services/IDatabaseControlService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "DatabaseControlService": the server's database connection, and its pushed
// "databaseConnectionError" relayed by the signal carrier.
class RemoteDatabaseControlService : public SmallServiceClient, public common::IDatabaseControlService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IDatabaseControlService)

public:
    RemoteDatabaseControlService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                 std::shared_ptr<common::ServerControlService> serverControlService,
                                 std::shared_ptr<SignalClient> signalClient);
    ~RemoteDatabaseControlService() override;

    std::shared_ptr<sqnd::common::AsyncFunction<common::DatabaseNode>> getDatabaseConnection() override;
    bool testDatabaseConnection(common::DatabaseNode node) override;
    bool setDatabaseConnection(common::DatabaseNode node) override;
    void initializeDatabase() override;
    void deinitializeDatabase() override;

public Q_SLOTS:
    void onSignalReceived(const QString& message) override;
};

} // namespace orvane::remote
