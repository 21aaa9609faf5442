#pragma once

#include "libs/injector/DependencyTraits.h"
#include "libs/injector/ForeignInjectorRegistry.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"

#include <memory>
#include <typeindex>

namespace orvane::client {

// The service lookup of every caller outside the injector's own constructors. `T` is a local
// service interface (its plain binding) or `sauce::Named<I, svctag::ServiceProxy>` for a remote
// service (its proxy binding). An injector registered for I in the foreign-injector registry
// wins over the helper's; the request is never retried under the other name. The injector's
// exceptions pass through unchanged.
template <typename T>
std::shared_ptr<typename sauce::detail::DependencyTraits<T>::Interface> resolveService(
    const std::shared_ptr<InjectorHelper>& helper)
{
    using Interface = typename sauce::detail::DependencyTraits<T>::Interface;
    std::shared_ptr<sauce::Injector> injector =
        common::ForeignInjectorRegistry::getForeignInjector(std::type_index(typeid(Interface)), false);
    if (!injector)
        injector = helper->getInjector();
    return injector->template get<T>();
}

template <typename T>
std::shared_ptr<typename sauce::detail::DependencyTraits<T>::Interface> resolveService()
{
    return resolveService<T>(InjectorHelper::getInstance({}));
}

} // namespace orvane::client
