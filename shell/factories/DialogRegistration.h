#pragma once

namespace orvane::client {

// Binds the factory of every dialog interface; called once at start-up, before the other
// screen registrations.
void registerDialogs();

} // namespace orvane::client
