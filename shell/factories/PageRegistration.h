#pragma once

namespace orvane::client {

// Binds the factory of every page interface; called once at start-up after the dockable
// widgets and before the tabs and the menus.
void registerPageFactories();

inline void registerPages()
{
    registerPageFactories();
}

} // namespace orvane::client
