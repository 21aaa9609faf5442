#pragma once

#include <QString>

#include <functional>

namespace orvane::client {

// Why a tool button cannot be used now; an empty text means it can. A button is enabled exactly
// when its reason is empty, and a non-empty reason is its tool tip.
using ToolButtonReason = std::function<QString()>;

// The reason of a button without one; a throwing reason function is the screen's error.
inline QString reasonOf(const ToolButtonReason& reason)
{
    return reason ? reason() : QString();
}

} // namespace orvane::client
