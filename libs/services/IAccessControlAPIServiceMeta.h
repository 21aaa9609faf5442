#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the access-control service. The server pushes no signal of this service, so
// it carries none; screens still reach it through the service's meta().
class IAccessControlAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAccessControlAPIServiceMeta(QObject* parent = nullptr);
    ~IAccessControlAPIServiceMeta() override;
};

} // namespace orvane::common::details
