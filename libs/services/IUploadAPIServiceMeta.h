#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the service.
class IUploadAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IUploadAPIServiceMeta(QObject* parent = nullptr);
    ~IUploadAPIServiceMeta() override;

};

} // namespace orvane::common::details
