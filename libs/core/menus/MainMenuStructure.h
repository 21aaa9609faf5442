#pragma once

class QWidget;

namespace orvane::client {

class MainMenu;

// What the main menu builds: the menu bar, the panel of the chosen menu's pages, and two
// auxiliary widgets the window only keeps (none in this client).
struct MainMenuStructure
{
    MainMenu* mainMenu = nullptr;
    QWidget* mainMenuAuxiliary = nullptr;
    QWidget* subMenuPanel = nullptr;
    QWidget* subMenuAuxiliary = nullptr;
};

} // namespace orvane::client
