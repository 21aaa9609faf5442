#pragma once

namespace orvane::client {

// Registers the main menus, their pages and the page outside the menus; called once at
// start-up, after the screen factories. A second call throws "Main menu already registered".
void registerMenus();

} // namespace orvane::client
