#pragma once

#include "libs/injector/BindingEntry.h"
#include "libs/injector/BindingKey.h"
#include "libs/injector/DependencyTraits.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/Unnamed.h"
#include "libs/injector/UnboundExceptionFor.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace sauce {

class Bindings;

// Hands out instances for the bindings it was built from. Requests may come from any thread:
// scoped instances are made once under the injector's lock, and a request that needs itself
// again on the same thread (through constructors or providers) is refused as circular.
class Injector
{
public:
    explicit Injector(const Bindings& bindings);
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // `Dependency` is an interface (its plain binding) or `Named<I, Tag>`. Requests carry the
    // run-time name "unnamed"; bindings exist under that name only.
    template <typename Dependency>
    std::shared_ptr<typename detail::DependencyTraits<Dependency>::Interface> get(
        const std::string& name = Unnamed::text())
    {
        using Interface = typename detail::DependencyTraits<Dependency>::Interface;
        const detail::BindingEntry* entry = name == Unnamed::text() ? find(detail::BindingKey::of<Dependency>()) : nullptr;
        if (!entry)
            throw UnboundExceptionFor<Dependency>();
        return std::static_pointer_cast<Interface>(provide(*entry));
    }

    // Entering an entered scope keeps its instances; leaving releases them, newest first.
    template <typename Scope>
    void enter()
    {
        enterScope(typeid(Scope));
    }

    template <typename Scope>
    void exit()
    {
        static_assert(!std::is_same_v<Scope, SingletonScope>, "the singleton scope lasts as long as the injector");
        exitScope(typeid(Scope));
    }

    template <typename Scope>
    bool isEntered() const
    {
        return isScopeEntered(typeid(Scope));
    }

    // Makes every instance of the scope's bindings now, in declaration order.
    template <typename Scope>
    void eagerlyInject()
    {
        eagerlyInjectScope(typeid(Scope));
    }

private:
    struct ScopeState
    {
        bool entered = false;
        std::vector<std::shared_ptr<void>> instances; // in creation order
        std::map<detail::BindingKey, std::shared_ptr<void>> byKey;
    };
    using ResolutionStep = std::pair<const Injector*, detail::BindingKey>;
    class TrailGuard;

    const detail::BindingEntry* find(const detail::BindingKey& key) const;
    std::shared_ptr<void> provide(const detail::BindingEntry& entry);
    void enterScope(std::type_index scope);
    void exitScope(std::type_index scope);
    bool isScopeEntered(std::type_index scope) const;
    void eagerlyInjectScope(std::type_index scope);
    static std::vector<ResolutionStep>& resolutionTrail();
    static void releaseNewestFirst(std::vector<std::shared_ptr<void>>& instances);

    std::vector<std::shared_ptr<const detail::BindingEntry>> m_declarationOrder;
    std::map<detail::BindingKey, std::shared_ptr<const detail::BindingEntry>> m_bindings;
    mutable std::recursive_mutex m_mutex;
    std::map<std::type_index, ScopeState> m_scopes;
};

} // namespace sauce
