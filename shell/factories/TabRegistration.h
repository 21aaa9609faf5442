#pragma once

namespace orvane::client {

// Binds the factory of every tab interface; called once at start-up after the pages and
// before the menus.
void registerTabFactories();

} // namespace orvane::client
