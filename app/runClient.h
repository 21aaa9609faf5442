#pragma once

#include <functional>

namespace orvane::client {

class OrvaneApplication;

// The program's entry: module providers, video layer and injector first, then logging, then the
// application object and its event loop; teardown in reverse. `beforeEventLoop` sees the
// application once it is built and allowed to start (used by the test driver only).
int runClient(int argc, char** argv, const std::function<void(OrvaneApplication&)>& beforeEventLoop = {});

} // namespace orvane::client
