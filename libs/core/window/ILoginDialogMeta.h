#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::client::core::details {

// Signal carrier of the login dialog's client-core interface.
class ILoginDialogMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ILoginDialogMeta(QObject* parent = nullptr);
    ~ILoginDialogMeta() override;
};

} // namespace orvane::client::core::details
