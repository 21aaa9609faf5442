#pragma once

#include "libs/core/window/ILoginDialogMeta.h"
#include "libs/core/session/ITypedClientCoreService.h"

#include <QString>

namespace orvane::client::core {

// What client plug-ins may do with the login dialog.
class ILoginDialog : public ITypedClientCoreService<ILoginDialog, details::ILoginDialogMeta>
{
public:
    ~ILoginDialog() override = default;

    // Replaces the version shown in the dialog's footer.
    virtual void setVersionText(QString text) = 0;
};

} // namespace orvane::client::core
