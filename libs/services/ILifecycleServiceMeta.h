#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the server lifecycle: relays what the server reports about its own start and stop.
class ILifecycleServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ILifecycleServiceMeta(QObject* parent = nullptr);
    ~ILifecycleServiceMeta() override;

Q_SIGNALS:
    void initializeDatabase();
    void initializeACUCommunication();
    void initializeServices();
    void deinitializeDatabase();
    void deinitializeACUCommunication();
    void deinitializeServices();
};

} // namespace orvane::common::details
