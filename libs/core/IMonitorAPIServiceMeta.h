#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the service.
class IMonitorAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IMonitorAPIServiceMeta(QObject* parent = nullptr);
    ~IMonitorAPIServiceMeta() override;

signals:
    void hasPendingChangesUpdated();
    void immediateUploadFailed();
};

} // namespace orvane::common::details
