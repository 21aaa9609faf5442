#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::client::core::details {

// Signal carrier of the service.
class IAdminPreferenceCacheMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAdminPreferenceCacheMeta(QObject* parent = nullptr);
    ~IAdminPreferenceCacheMeta() override;

};

} // namespace orvane::client::core::details
