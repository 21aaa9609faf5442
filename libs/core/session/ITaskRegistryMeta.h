#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QUuid>

namespace orvane::client::core::details {

// Signal carrier of the service.
class ITaskRegistryMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ITaskRegistryMeta(QObject* parent = nullptr);
    ~ITaskRegistryMeta() override;

signals:
    void automatedReportStateChanged(bool generating);
    void runningTasksChanged(int count);
    // A registered task started, or ended (its entry's state tells how).
    void taskStateChanged(const QUuid& key);
};

} // namespace orvane::client::core::details
