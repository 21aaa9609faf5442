#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::client::core::details {

// Signal carrier of the service.
class IClientHookRegistryMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IClientHookRegistryMeta(QObject* parent = nullptr);
    ~IClientHookRegistryMeta() override;

};

} // namespace orvane::client::core::details
