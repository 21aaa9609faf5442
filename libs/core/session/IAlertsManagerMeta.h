#pragma once

#include "libs/tasks/IServiceMeta.h"
#include "serialization/records/EventProjection.h"

#include <memory>

namespace orvane::client::core::details {

// Signal carrier of the service.
class IAlertsManagerMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAlertsManagerMeta(QObject* parent = nullptr);
    ~IAlertsManagerMeta() override;

signals:
    void alertAdded(std::shared_ptr<orvane::common::EventProjection> alert);
    void alertDismissed(std::shared_ptr<orvane::common::EventProjection> alert);
};

} // namespace orvane::client::core::details
