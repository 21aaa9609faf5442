#pragma once

#include "libs/core/screens/IDialogBase.h"
#include "libs/core/screens/IDockableWidgetBase.h"
#include "libs/core/screens/IPageBase.h"
#include "libs/core/screens/ITabBase.h"
#include "libs/core/factory/ScreenFactory.h"
#include "libs/core/factory/UIFactory.h"
#include "shell/factories/FactoryRowLog.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <tuple>
#include <typeindex>

namespace orvane::client {

// One registration row per screen: binds the factory of `Screen` under the interface I, in
// the UI factory's map of its family, and logs the row. `Keys` are the services of the
// constructor in order: RemoteService<I> for remote services, the plain interface otherwise.
class ScreenFactoryBinder
{
public:
    using PageArgs = std::tuple<QMap<QString, QVariant>>;

    template <typename I, typename Screen, typename Tuple, typename... Keys>
    static void bindDialog()
    {
        UIFactory::dialogBindings[std::type_index(typeid(I))] = [](const sqnd::any& argument) -> common::IDialogBase* {
            return ScreenFactory<Screen, Tuple, Keys...>::make(argument);
        };
        FactoryRowLog::record(FactoryRow::of<I, Screen, Tuple, Keys...>(ScreenFamily::Dialog, false));
    }

    // The few dialogs whose constructor ends in a parent widget that the factory passes as null.
    template <typename I, typename Screen, typename Tuple, typename... Keys>
    static void bindDialogWithNullParent()
    {
        UIFactory::dialogBindings[std::type_index(typeid(I))] = [](const sqnd::any& argument) -> common::IDialogBase* {
            return ScreenFactory<Screen, Tuple, Keys...>::makeWithNullParent(argument);
        };
        FactoryRowLog::record(FactoryRow::of<I, Screen, Tuple, Keys...>(ScreenFamily::Dialog, true));
    }

    template <typename I, typename Screen, typename... Keys>
    static void bindPage()
    {
        UIFactory::pageBindings[std::type_index(typeid(I))] = [](const sqnd::any& argument) -> common::IPageBase* {
            return ScreenFactory<Screen, PageArgs, Keys...>::make(argument);
        };
        FactoryRowLog::record(FactoryRow::of<I, Screen, PageArgs, Keys...>(ScreenFamily::Page, false));
    }

    template <typename I, typename Screen, typename Tuple, typename... Keys>
    static void bindTab()
    {
        UIFactory::tabBindings[std::type_index(typeid(I))] = [](common::ITabPageBase* page,
                                                                const sqnd::any& argument) -> common::ITabBase* {
            return ScreenFactory<Screen, Tuple, Keys...>::makeTab(page, argument);
        };
        FactoryRowLog::record(FactoryRow::of<I, Screen, Tuple, Keys...>(ScreenFamily::Tab, false));
    }

    template <typename I, typename Screen, typename Tuple, typename... Keys>
    static void bindDockableWidget()
    {
        UIFactory::dockableWidgetBindings[std::type_index(typeid(I))] =
            [](sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
               const sqnd::any& argument) -> common::IDockableWidgetBase* {
            return ScreenFactory<Screen, Tuple, Keys...>::makeDockable(manager, argument);
        };
        FactoryRowLog::record(FactoryRow::of<I, Screen, Tuple, Keys...>(ScreenFamily::DockableWidget, false));
    }
};

} // namespace orvane::client
