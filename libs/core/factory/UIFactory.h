#pragma once

#include "libs/core/screens/IDockableWidgetBase.h"
#include "libs/core/screens/IPageBase.h"
#include "libs/core/screens/ITabBase.h"
#include "libs/core/factory/ScreenFactoryTypes.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

class QObject;

namespace orvane::client {

class PageContainerWidget;

// Builds every screen by the type of its interface, through the factories registered at
// start-up, and keeps track of the open dialogs and of the windows of undocked widgets.
// Used on the GUI thread only.
class UIFactory
{
public:
    // Written at start-up by subscript and assignment: a repeated interface keeps the later factory.
    static inline std::unordered_map<std::type_index, DialogFactory> dialogBindings;
    static inline std::unordered_map<std::type_index, PageFactory> pageBindings;
    static inline std::unordered_map<std::type_index, TabFactory> tabBindings;
    static inline std::unordered_map<std::type_index, DockableWidgetFactory> dockableWidgetBindings;

    // The interfaces of the dialogs that are open. A request for an interface listed here is
    // ignored; an opener whose request did not run removes the interface again.
    static inline QList<std::type_index> openedDialogs;

    // Builds the dialog, initializes it and hands it to `onInitialized` before it is shown.
    // A dialog that the callback did not run itself is then shown (modal ones with open()).
    // The dialog is deleted once it has finished. A missing factory is an error.
    static void openDialogBase(std::type_index type, QObject* parent, const sqnd::any& arguments,
                               std::function<void(common::IDialogBase*)> onInitialized);

    static std::shared_ptr<common::IPageBase> createPageBase(std::type_index type, const db::SavedPage& savedPage,
                                                             const sqnd::any& arguments);

    template <typename I>
    static std::shared_ptr<I> createPage(const db::SavedPage& savedPage, const QMap<QString, QVariant>& pageArgs)
    {
        sqnd::any arguments{std::tuple<QMap<QString, QVariant>>(pageArgs)};
        return std::dynamic_pointer_cast<I>(createPageBase(std::type_index(typeid(I)), savedPage, arguments));
    }

    static common::ITabBase* createTabBase(std::type_index type, common::ITabPageBase* page, const sqnd::any& arguments);

    // Null when the built tab does not implement I (that tab is deleted again).
    template <typename I, typename... Args>
    static I* createTab(common::ITabPageBase* page, Args... args)
    {
        sqnd::any arguments{std::tuple<std::decay_t<Args>...>(std::move(args)...)};
        common::ITabBase* tab = createTabBase(std::type_index(typeid(I)), page, arguments);
        I* typed = dynamic_cast<I*>(tab);
        if (!typed && tab)
            delete tab;
        return typed;
    }

    static common::IDockableWidgetBase* createDockedWidgetBase(
        std::type_index type, sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
        const sqnd::any& arguments);

    // A new window holding a new widget of the interface; the caller shows it. A widget that
    // asks to be closed (closeMe) closes its window.
    static PageContainerWidget* createUndockedWidgetBase(std::type_index type, const QString& title,
                                                         const sqnd::any& arguments);

    // The arguments are packed in the order given into the tuple that I's factory expects; name
    // the types explicitly where a value would decay to another type (a null parent, a literal).
    // Null when the built widget does not implement I (that widget is deleted again).
    template <typename I, typename... Args>
    static I* createDockedWidget(sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
                                 Args... args)
    {
        sqnd::any arguments{std::tuple<std::decay_t<Args>...>(std::move(args)...)};
        common::IDockableWidgetBase* dockable = createDockedWidgetBase(std::type_index(typeid(I)), manager, arguments);
        I* typed = dynamic_cast<I*>(dockable);
        if (!typed && dockable)
            delete dockable;
        return typed;
    }

    template <typename I, typename... Args>
    static PageContainerWidget* createUndockedWidget(const QString& title, Args... args)
    {
        sqnd::any arguments{std::tuple<std::decay_t<Args>...>(std::move(args)...)};
        return createUndockedWidgetBase(std::type_index(typeid(I)), title, arguments);
    }

    // The number of open windows of the interface.
    static int getExternalWindowCountBase(std::type_index type);

    template <typename I>
    static int getExternalWindowCount()
    {
        return getExternalWindowCountBase(std::type_index(typeid(I)));
    }

    // True when every open window's widget may close.
    static bool canExternalWindowsClose();

private:
    template <typename Map>
    static const typename Map::mapped_type& factoryOf(const Map& bindings, std::type_index type, const char* family);
    static void pruneExternalWindows();
    static std::string describe(std::type_index type);

    static inline std::vector<std::pair<std::type_index, QPointer<PageContainerWidget>>> externalWindows;
};

} // namespace orvane::client
