#pragma once

#include "libs/injector/BindingEntry.h"
#include "libs/injector/Constructor.h"
#include "libs/injector/DependencyTraits.h"
#include "libs/injector/Named.h"
#include "libs/injector/Provider.h"
#include "libs/injector/TypeName.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace sauce {

// One binding being declared: bind<I>() [.named<Tag>()] [.in<Scope>()] .to<Impl(Deps...)>()
// or .toProvider<ProviderImpl(Deps...)>(). A clause left without `to`/`toProvider` makes the
// injector refuse the whole binding set.
template <typename Dependency>
class BindingClause
{
public:
    using Interface = typename detail::DependencyTraits<Dependency>::Interface;
    using NameTag = typename detail::DependencyTraits<Dependency>::NameTag;
    using EntryList = std::vector<std::shared_ptr<detail::BindingEntry>>;

    BindingClause(EntryList* entries, std::shared_ptr<detail::BindingEntry> entry)
        : m_entries(entries)
        , m_entry(std::move(entry))
    {
    }

    template <typename Name>
    BindingClause<Named<Interface, Name>> named()
    {
        using Renamed = Named<Interface, Name>;
        m_entry->key = detail::BindingKey::of<Renamed>();
        m_entry->dependencyName = detail::TypeName::of<Renamed>();
        return BindingClause<Renamed>(m_entries, m_entry);
    }

    template <typename Scope>
    BindingClause& in()
    {
        m_entry->scope = typeid(Scope);
        return *this;
    }

    // Binds to a class constructed from the listed dependencies.
    template <typename Signature>
    void to()
    {
        using Impl = typename ConstructedType<Signature>::Type;
        static_assert(std::is_convertible_v<Impl*, Interface*>, "the implementation must derive from the interface");
        m_entry->create = [](Injector& injector) {
            std::shared_ptr<Interface> instance = detail::Constructor<Signature>::make(injector);
            return std::static_pointer_cast<void>(instance);
        };
    }

    // Binds the interface to what a provider gives. The provider itself is bound as
    // Provider<I> under the same name and in the same scope, built from the listed dependencies.
    template <typename Signature>
    void toProvider()
    {
        using ProviderImpl = typename ConstructedType<Signature>::Type;
        using ProviderKey = Named<Provider<Interface>, NameTag>;
        static_assert(std::is_convertible_v<ProviderImpl*, Provider<Interface>*>,
                      "the provider must derive from Provider of the interface");

        auto providerEntry = std::make_shared<detail::BindingEntry>();
        providerEntry->key = detail::BindingKey::of<ProviderKey>();
        providerEntry->dependencyName = detail::TypeName::of<ProviderKey>();
        providerEntry->scope = m_entry->scope;
        providerEntry->create = [](Injector& injector) {
            std::shared_ptr<Provider<Interface>> provider = detail::Constructor<Signature>::make(injector);
            return std::static_pointer_cast<void>(provider);
        };
        m_entries->push_back(providerEntry);

        m_entry->create = [](Injector& injector) {
            std::shared_ptr<Interface> instance = injector.template get<ProviderKey>()->get();
            return std::static_pointer_cast<void>(instance);
        };
    }

private:
    template <typename Signature>
    struct ConstructedType;
    template <typename Impl, typename... Deps>
    struct ConstructedType<Impl(Deps...)>
    {
        using Type = Impl;
    };

    EntryList* m_entries;
    std::shared_ptr<detail::BindingEntry> m_entry;
};

} // namespace sauce
