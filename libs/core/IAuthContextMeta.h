#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::client::core::details {

// Signal carrier of the service.
class IAuthContextMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAuthContextMeta(QObject* parent = nullptr);
    ~IAuthContextMeta() override;

};

} // namespace orvane::client::core::details
