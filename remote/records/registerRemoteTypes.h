#pragma once

namespace orvane::remote {

// Files the records and enumerations of the remote layer in the serializer registries under their
// full names (also their meta-type names). Called once at start-up, after the serialization types.
void registerRemoteTypes();

} // namespace orvane::remote
