#pragma once

namespace orvane::client {

// Stores the five remote providers in their slots, replacing earlier ones.
void registerRemoteModuleProviders();
// Stores the client provider in its slot, replacing an earlier one.
void registerClientModuleProvider();

} // namespace orvane::client
