#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the resource-lock service.
class IResourceLockServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IResourceLockServiceMeta(QObject* parent = nullptr);
    ~IResourceLockServiceMeta() override;

Q_SIGNALS:
    // Edit locks changed somewhere on the server.
    void locksChanged();
};

} // namespace orvane::common::details
