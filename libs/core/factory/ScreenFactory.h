#pragma once

#include "libs/core/factory/ServiceKeys.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/TaggedTaskManager.h"
#include "libs/tasks/any.h"

#include <tuple>
#include <typeinfo>
#include <utility>

class QWidget;

namespace orvane::common {
class ITabPageBase;
}

namespace orvane::client {

// The one shape of every screen factory: check that the argument holds exactly `Tuple`, copy
// it out, resolve the services named by `Keys` (remote ones as RemoteService<I>), then build
// `Screen` from the services, the family's leading argument (a tab's page, a dockable's task
// manager), the tuple's elements and, for the few classes that need it, a null parent.
// Nothing is resolved before the check and nothing is allocated before every service is in
// hand; every failure passes through unchanged.
template <typename Screen, typename Tuple, typename... Keys>
class ScreenFactory
{
public:
    static Screen* make(const sqnd::any& argument) { return build(argument, std::tuple<>(), std::tuple<>()); }

    static Screen* makeWithNullParent(const sqnd::any& argument)
    {
        return build(argument, std::tuple<>(), std::tuple<QWidget*>(nullptr));
    }

    static Screen* makeTab(common::ITabPageBase* page, const sqnd::any& argument)
    {
        return build(argument, std::tuple<common::ITabPageBase*>(page), std::tuple<>());
    }

    static Screen* makeDockable(sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
                                const sqnd::any& argument)
    {
        return build(argument,
                     std::tuple<sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*>(manager),
                     std::tuple<>());
    }

private:
    template <typename Lead, typename Trail>
    static Screen* build(const sqnd::any& argument, Lead lead, Trail trail)
    {
        if (argument.type() != typeid(Tuple))
            throw sqnd::bad_any_cast();
        Tuple elements = sqnd::any_cast<Tuple>(argument);
        // A braced list resolves left to right; a failure releases what was resolved before it.
        std::tuple<ServicePointer<Keys>...> services{resolveService<Keys>()...};
        return std::apply(
            [](auto&&... parameters) { return new Screen(std::forward<decltype(parameters)>(parameters)...); },
            std::tuple_cat(std::move(services), std::move(lead), std::move(elements), std::move(trail)));
    }
};

} // namespace orvane::client
