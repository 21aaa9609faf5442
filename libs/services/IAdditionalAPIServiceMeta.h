#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the additional service; the server pushes no signal of it.
class IAdditionalAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAdditionalAPIServiceMeta(QObject* parent = nullptr);
    ~IAdditionalAPIServiceMeta() override;
};

} // namespace orvane::common::details
