#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the service.
class ISettingsAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ISettingsAPIServiceMeta(QObject* parent = nullptr);
    ~ISettingsAPIServiceMeta() override;

signals:
    void migrationFinished();
};

} // namespace orvane::common::details
