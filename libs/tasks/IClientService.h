#pragma once

#include "libs/tasks/IService.h"

namespace sqnd::common {

// A service used by the client (local, or a proxy of a remote service).
class IClientService : public IService
{
public:
    ~IClientService() override = default;
};

} // namespace sqnd::common
