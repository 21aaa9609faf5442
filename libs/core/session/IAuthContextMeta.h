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

Q_SIGNALS:
    // What the operator may see changed: the privilege set or the manager-company answer arrived.
    void accessChanged();
};

} // namespace orvane::client::core::details
