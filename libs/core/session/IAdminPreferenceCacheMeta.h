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

Q_SIGNALS:
    // The server answered with the operator's data (or the session gave up on it).
    void adminDataKnown();
};

} // namespace orvane::client::core::details
