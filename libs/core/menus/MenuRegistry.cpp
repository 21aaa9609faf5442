#include "libs/core/menus/MenuRegistry.h"

#include "libs/core/screens/IPageBase.h"

#include <algorithm>

namespace orvane::client::core {

std::vector<std::type_index> MenuRegistry::getMainMenus()
{
    return mainMenuOrder;
}

std::vector<std::type_index> MenuRegistry::getSubMenus(std::type_index mainMenu)
{
    auto found = subMenuStructure.find(mainMenu);
    return found == subMenuStructure.end() ? std::vector<std::type_index>() : found->second;
}

MainMenuData MenuRegistry::getMainMenuData(std::type_index mainMenu)
{
    auto found = mainMenus.find(mainMenu);
    return found == mainMenus.end() ? MainMenuData() : found->second;
}

SubmenuData MenuRegistry::getSubMenuData(std::type_index page)
{
    auto found = subMenus.find(page);
    if (found != subMenus.end())
        return found->second;
    // An unknown page still carries its own privilege, so that checks made on it are real.
    SubmenuData data;
    data.privilege = common::Privilege(page);
    return data;
}

bool MenuRegistry::isSubmenuRegistered(std::type_index page)
{
    return subMenus.count(page) != 0;
}

bool MenuRegistry::isSubmenuOutsideMenuStructure(std::type_index page)
{
    return std::find(subMenusOutsideMenuStructure.begin(), subMenusOutsideMenuStructure.end(), page)
        != subMenusOutsideMenuStructure.end();
}

std::vector<std::type_index> MenuRegistry::getSubmenusOutsideMenuStructure()
{
    return subMenusOutsideMenuStructure;
}

std::optional<std::type_index> MenuRegistry::getMainMenuOf(std::type_index page)
{
    for (const std::type_index& menu : mainMenuOrder) {
        const std::vector<std::type_index>& pages = subMenuStructure[menu];
        if (std::find(pages.begin(), pages.end(), page) != pages.end())
            return menu;
    }
    return std::nullopt;
}

std::optional<std::type_index> MenuRegistry::findByTypeName(const std::string& name)
{
    auto found = indexMappings.find(name);
    if (found == indexMappings.end())
        return std::nullopt;
    return found->second;
}

bool MenuRegistry::canCreateSubmenu(std::type_index page)
{
    auto creator = subMenuCreators.find(page);
    if (creator == subMenuCreators.end() || !creator->second)
        return false;
    auto factory = UIFactory::pageBindings.find(page);
    return factory != UIFactory::pageBindings.end() && factory->second;
}

std::shared_ptr<common::IPageBase> MenuRegistry::createSubmenu(std::type_index page, const db::SavedPage& savedPage,
                                                               const QMap<QString, QVariant>& pageArgs)
{
    auto creator = subMenuCreators.find(page);
    if (creator == subMenuCreators.end() || !creator->second)
        throw std::runtime_error("No page creator registered for " + normalizedTypeName(page));
    return creator->second(savedPage, pageArgs);
}

} // namespace orvane::client::core
