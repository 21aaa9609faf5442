#pragma once

#include "libs/core/IAdditionalAPIServiceMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::common {

// Miscellaneous service of the server; the main window only holds it.
class IAdditionalAPIService : public sqnd::common::ITypedClientService<IAdditionalAPIService, details::IAdditionalAPIServiceMeta>
{
public:
    ~IAdditionalAPIService() override = default;
};

} // namespace orvane::common
