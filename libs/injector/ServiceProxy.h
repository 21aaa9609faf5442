#pragma once

namespace orvane::common::svctag {

// Name tag of the binding under which a remote service interface is bound to its proxy.
struct ServiceProxy
{
};

} // namespace orvane::common::svctag
