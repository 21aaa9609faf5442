#pragma once

#include "libs/common/DatabaseNode.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IDatabaseControlServiceMeta.h"

#include <QObject>

#include <memory>

namespace orvane::common {

// The database connection the server works with, and the server's report that it lost it.
class IDatabaseControlService
    : public sqnd::common::ITypedClientService<IDatabaseControlService, details::IDatabaseControlServiceMeta>
{
public:
    ~IDatabaseControlService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<DatabaseNode>> getDatabaseConnection() = 0;
    // Served by the server's own side only.
    virtual bool testDatabaseConnection(DatabaseNode node) = 0;
    virtual bool setDatabaseConnection(DatabaseNode node) = 0;
    virtual void initializeDatabase() = 0;
    virtual void deinitializeDatabase() = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IDatabaseControlService, "common::IDatabaseControlService")
