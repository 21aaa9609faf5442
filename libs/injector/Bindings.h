#pragma once

#include "libs/injector/BindingClause.h"
#include "libs/injector/BindingEntry.h"
#include "libs/injector/TypeName.h"

#include <memory>
#include <vector>

namespace sauce {

// The binding set that module providers fill and an injector is built from.
class Bindings
{
public:
    template <typename Dependency>
    BindingClause<Dependency> bind()
    {
        auto entry = std::make_shared<detail::BindingEntry>();
        entry->key = detail::BindingKey::of<Dependency>();
        entry->dependencyName = detail::TypeName::of<Dependency>();
        m_entries.push_back(entry);
        return BindingClause<Dependency>(&m_entries, entry);
    }

    // In declaration order; a provider binding follows the binding it serves.
    const std::vector<std::shared_ptr<detail::BindingEntry>>& entries() const { return m_entries; }

private:
    std::vector<std::shared_ptr<detail::BindingEntry>> m_entries;
};

} // namespace sauce
