#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the e-mail service: the service pushes nothing.
class IEmailServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IEmailServiceMeta(QObject* parent = nullptr);
    ~IEmailServiceMeta() override;
};

} // namespace orvane::common::details
