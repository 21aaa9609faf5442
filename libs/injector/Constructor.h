#pragma once

#include "libs/injector/DependencyTraits.h"
#include "libs/injector/Injector.h"

#include <memory>
#include <tuple>
#include <utility>

namespace sauce::detail {

// Builds `Impl` from the dependency list of a signature `Impl(Dep1, Dep2, ...)`: each Dep is a
// key (an interface or Named<I, Tag>) resolved from the injector, left to right, and passed to
// the constructor as std::shared_ptr<I>. The instance is shared-owned from the start, so
// shared_from_this works inside it.
template <typename Signature>
struct Constructor;

template <typename Impl, typename... Deps>
struct Constructor<Impl(Deps...)>
{
    static std::shared_ptr<Impl> make(Injector& injector)
    {
        // A braced list is evaluated in order, so dependencies are requested as declared.
        std::tuple<std::shared_ptr<typename DependencyTraits<Deps>::Interface>...> arguments{
            injector.template get<Deps>()...};
        return std::apply(
            [](auto&&... resolved) { return std::make_shared<Impl>(std::forward<decltype(resolved)>(resolved)...); },
            std::move(arguments));
    }
};

} // namespace sauce::detail
