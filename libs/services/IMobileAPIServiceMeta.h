#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the mobile service: the server pushes nothing for it.
class IMobileAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IMobileAPIServiceMeta(QObject* parent = nullptr);
    ~IMobileAPIServiceMeta() override;
};

} // namespace orvane::common::details
