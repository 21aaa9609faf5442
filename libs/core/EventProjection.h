#pragma once

#include <optional>

namespace orvane::common {

// An alert as the alerts manager reports it. The main window reads only its optional value,
// which it passes on with the window's alert signal.
struct EventProjection
{
    std::optional<int> value_;
};

} // namespace orvane::common
