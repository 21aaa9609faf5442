#pragma once

#include <QString>

namespace orvane::client::core {

// A main menu as the menu widget shows it; the title is untranslated (context "MenuRegistry").
struct MainMenuData
{
    QString title;
    QString icon;
    QString dimmedIcon;
};

} // namespace orvane::client::core
