#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the service; the server pushes no signal of its own for it.
class IUsersAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IUsersAPIServiceMeta(QObject* parent = nullptr);
    ~IUsersAPIServiceMeta() override;
};

} // namespace orvane::common::details
