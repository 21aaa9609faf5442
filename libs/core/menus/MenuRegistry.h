#pragma once

#include "libs/core/menus/MainMenuData.h"
#include "libs/core/screens/SavedPage.h"
#include "libs/core/factory/ScreenFactoryTypes.h"
#include "libs/core/menus/SubmenuData.h"
#include "libs/core/factory/UIFactory.h"
#include "libs/core/factory/normalizedTypeName.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace orvane::common {
class IPageBase;
}

namespace orvane::client::core {

// The navigation structure of the main window: main menus in order, the pages of each, the
// pages that no menu lists, the data the menus show and a creator for every page. Filled once
// at start-up by chains of steps in a fixed order (each step offers only the next one); read
// afterwards. An entry is never replaced: a repeated key or a missing main menu is refused
// before anything is written. GUI thread only.
class MenuRegistry
{
public:
    // Main menu: registerMainMenu<M>().title(t).icons(icon, dimmed).add()
    template <typename M>
    class MainMenuWithIcons
    {
    public:
        void add() const
        {
            const std::type_index key(typeid(M));
            mainMenus.emplace(key, MainMenuData{title, icon, dimmedIcon});
            mainMenuOrder.insert(mainMenuOrder.begin() + static_cast<std::ptrdiff_t>(place), key);
            subMenuStructure.emplace(key, std::vector<std::type_index>());
            indexMappings.emplace(typeName<M>(), key);
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        QString title;
        QString icon;
        QString dimmedIcon;
    };

    template <typename M>
    class MainMenuWithTitle
    {
    public:
        MainMenuWithIcons<M> icons(const QString& icon, const QString& dimmedIcon) const
        {
            MainMenuWithIcons<M> next;
            next.place = place;
            next.title = title;
            next.icon = icon;
            next.dimmedIcon = dimmedIcon;
            return next;
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        QString title;
    };

    template <typename M>
    class MainMenuStart
    {
    public:
        MainMenuWithTitle<M> title(const QString& title) const
        {
            MainMenuWithTitle<M> next;
            next.place = mainMenuOrder.size();
            next.title = title;
            return next;
        }
    };

    // Sub-menu: registerSubMenu<P>().inMainMenu<M>().title(t).icons(icon, highlight)
    //           .accessLevelNames(full, restricted, none).managerCompanyOnly(flag).add()
    template <typename M, typename P>
    class SubmenuWithPrivilege
    {
    public:
        void add() const
        {
            const std::type_index key(typeid(P));
            subMenus.emplace(key, data);
            std::vector<std::type_index>& list = subMenuStructure[std::type_index(typeid(M))];
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), key);
            subMenuCreators.emplace(key, creatorFor<P>());
            indexMappings.emplace(typeName<P>(), key);
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        SubmenuData data;
    };

    template <typename M, typename P>
    class SubmenuWithLevelNames
    {
    public:
        SubmenuWithPrivilege<M, P> managerCompanyOnly(bool managerCompanyOnly) const
        {
            SubmenuWithPrivilege<M, P> next;
            next.place = place;
            next.data.title = title;
            next.data.icon = icon;
            next.data.highlightIcon = highlightIcon;
            next.data.privilege = common::Privilege(std::type_index(typeid(P)));
            next.data.accessLevelNames = levelNames;
            next.data.managerCompanyOnly = managerCompanyOnly;
            return next;
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        QString title;
        QString icon;
        QString highlightIcon;
        std::unordered_map<int, QString> levelNames;
    };

    template <typename M, typename P>
    class SubmenuWithIcons
    {
    public:
        SubmenuWithLevelNames<M, P> accessLevelNames(const QString& fullAccess, const QString& restrictedAccess,
                                                     const QString& noAccess) const
        {
            SubmenuWithLevelNames<M, P> next;
            next.place = place;
            next.title = title;
            next.icon = icon;
            next.highlightIcon = highlightIcon;
            next.levelNames.emplace(2, fullAccess);
            next.levelNames.emplace(1, restrictedAccess);
            next.levelNames.emplace(0, noAccess);
            return next;
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        QString title;
        QString icon;
        QString highlightIcon;
    };

    template <typename M, typename P>
    class SubmenuWithTitle
    {
    public:
        SubmenuWithIcons<M, P> icons(const QString& icon, const QString& highlightIcon) const
        {
            SubmenuWithIcons<M, P> next;
            next.place = place;
            next.title = title;
            next.icon = icon;
            next.highlightIcon = highlightIcon;
            return next;
        }

    private:
        friend class MenuRegistry;
        std::size_t place = 0;
        QString title;
    };

    template <typename M, typename P>
    class SubmenuInMainMenu
    {
    public:
        SubmenuWithTitle<M, P> title(const QString& title) const
        {
            SubmenuWithTitle<M, P> next;
            next.place = subMenuStructure.at(std::type_index(typeid(M))).size();
            next.title = title;
            return next;
        }
    };

    template <typename P>
    class SubmenuStart
    {
    public:
        template <typename M>
        SubmenuInMainMenu<M, P> inMainMenu() const
        {
            if (subMenuStructure.find(std::type_index(typeid(M))) == subMenuStructure.end())
                throw std::runtime_error("Main menu not registered");
            return SubmenuInMainMenu<M, P>();
        }

        // A page that navigation opens although no menu lists it.
        void outsideMenuStructure(const QString& title) const
        {
            const std::type_index key(typeid(P));
            SubmenuData data;
            data.title = title;
            data.privilege = common::Privilege(key);
            data.managerCompanyOnly = true;
            subMenus.emplace(key, data);
            subMenusOutsideMenuStructure.push_back(key);
            subMenuCreators.emplace(key, creatorFor<P>());
            indexMappings.emplace(typeName<P>(), key);
        }
    };

    template <typename M>
    static MainMenuStart<M> registerMainMenu()
    {
        if (mainMenus.count(std::type_index(typeid(M))))
            throw std::runtime_error("Main menu already registered");
        return MainMenuStart<M>();
    }

    template <typename P>
    static SubmenuStart<P> registerSubMenu()
    {
        if (subMenus.count(std::type_index(typeid(P))))
            throw std::runtime_error("Submenu already registered");
        return SubmenuStart<P>();
    }

    // Readers. A key that was never registered gives an empty list, a default record or false.
    static std::vector<std::type_index> getMainMenus();
    static std::vector<std::type_index> getSubMenus(std::type_index mainMenu);
    static MainMenuData getMainMenuData(std::type_index mainMenu);
    static SubmenuData getSubMenuData(std::type_index page);
    static bool isSubmenuRegistered(std::type_index page);
    static bool isSubmenuOutsideMenuStructure(std::type_index page);
    static std::vector<std::type_index> getSubmenusOutsideMenuStructure();
    // The main menu that lists the page, if any.
    static std::optional<std::type_index> getMainMenuOf(std::type_index page);
    // The key registered under a type name ("orvane::common::IDashboardPage").
    static std::optional<std::type_index> findByTypeName(const std::string& name);
    // Whether a page of the key can be built now: it has a creator and its factory is bound.
    static bool canCreateSubmenu(std::type_index page);
    // Builds the page through its creator; a key without creator is an error.
    static std::shared_ptr<common::IPageBase> createSubmenu(std::type_index page, const db::SavedPage& savedPage,
                                                            const QMap<QString, QVariant>& pageArgs);

    // The page construction that every creator uses.
    template <typename P>
    static SubmenuCreator creatorFor()
    {
        return [](const db::SavedPage& savedPage, QMap<QString, QVariant> pageArgs) -> std::shared_ptr<common::IPageBase> {
            return UIFactory::createPage<P>(savedPage, pageArgs);
        };
    }

private:
    friend class MenuRegistryTestAccess;

    static inline std::unordered_map<std::type_index, MainMenuData> mainMenus;
    static inline std::vector<std::type_index> mainMenuOrder;
    static inline std::unordered_map<std::type_index, std::vector<std::type_index>> subMenuStructure;
    static inline std::unordered_map<std::type_index, SubmenuData> subMenus;
    static inline std::unordered_map<std::type_index, SubmenuCreator> subMenuCreators;
    static inline std::unordered_map<std::string, std::type_index> indexMappings;
    static inline std::vector<std::type_index> subMenusOutsideMenuStructure;
};

} // namespace orvane::client::core
