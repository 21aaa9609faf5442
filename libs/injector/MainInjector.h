#pragma once

namespace orvane::common::svctag {

// Bound by the process's injector itself; resolving it at start-up proves the injector is
// in place and its bindings are complete.
struct MainInjector
{
};

} // namespace orvane::common::svctag
