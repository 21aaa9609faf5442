#pragma once

namespace orvane::client {

// Binds the factory of every dockable widget interface; called once at start-up after the
// dialogs and before the pages.
void registerDockableWidgets();

} // namespace orvane::client
