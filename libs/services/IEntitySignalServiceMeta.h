#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the entity-signal service: the service pushes callbacks only.
class IEntitySignalServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IEntitySignalServiceMeta(QObject* parent = nullptr);
    ~IEntitySignalServiceMeta() override;
};

} // namespace orvane::common::details
