#pragma once

namespace orvane::common {

// Registers the common library's types for queued signals; called once at start-up.
void registerMetaTypes();

} // namespace orvane::common
