#pragma once

#include "libs/core/session/IStylesheetLoaderMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::client::core {

// Loads the application style sheet; its signals frame a refresh.
class IStylesheetLoader : public sqnd::common::ITypedClientService<IStylesheetLoader, details::IStylesheetLoaderMeta>
{
public:
    ~IStylesheetLoader() override = default;
};

} // namespace orvane::client::core
