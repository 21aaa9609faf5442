#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the desk card-reader service: read cards arrive as callbacks.
class IGetCardServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IGetCardServiceMeta(QObject* parent = nullptr);
    ~IGetCardServiceMeta() override;
};

} // namespace orvane::common::details
