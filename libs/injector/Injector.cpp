#include "libs/injector/Injector.h"

#include "libs/injector/Bindings.h"
#include "libs/injector/CircularDependencyException.h"
#include "libs/injector/OutOfScopeException.h"
#include "libs/injector/PartialBindingException.h"

namespace sauce {

// Marks a binding as being made on this thread for the duration of one request.
class Injector::TrailGuard
{
public:
    TrailGuard(const Injector* injector, const detail::BindingKey& key)
        : m_trail(Injector::resolutionTrail())
    {
        m_trail.emplace_back(injector, key);
    }
    ~TrailGuard() { m_trail.pop_back(); }
    TrailGuard(const TrailGuard&) = delete;
    TrailGuard& operator=(const TrailGuard&) = delete;

private:
    std::vector<Injector::ResolutionStep>& m_trail;
};

Injector::Injector(const Bindings& bindings)
{
    for (const std::shared_ptr<detail::BindingEntry>& entry : bindings.entries()) {
        if (!entry->create)
            throw PartialBindingException(entry->dependencyName);
        // A second binding of one key is a configuration fault; refuse it rather than guess.
        if (m_bindings.count(entry->key))
            throw Exception("Duplicate binding of interface " + entry->dependencyName);
        auto frozen = std::make_shared<const detail::BindingEntry>(*entry);
        m_bindings.emplace(frozen->key, frozen);
        m_declarationOrder.push_back(frozen);
    }
    m_scopes[typeid(SingletonScope)].entered = true;
}

Injector::~Injector()
{
    // Shorter-lived scopes first, singletons last; within a scope the newest first, so an
    // instance goes before the ones it was built from.
    const std::type_index singleton = typeid(SingletonScope);
    for (auto& scope : m_scopes) {
        if (scope.first != singleton) {
            scope.second.byKey.clear();
            releaseNewestFirst(scope.second.instances);
        }
    }
    m_scopes[singleton].byKey.clear();
    releaseNewestFirst(m_scopes[singleton].instances);
}

const detail::BindingEntry* Injector::find(const detail::BindingKey& key) const
{
    // The binding table is fixed after construction, so lookups need no lock.
    auto it = m_bindings.find(key);
    return it == m_bindings.end() ? nullptr : it->second.get();
}

std::shared_ptr<void> Injector::provide(const detail::BindingEntry& entry)
{
    for (const ResolutionStep& step : resolutionTrail()) {
        if (step.first == this && step.second == entry.key)
            throw CircularDependencyException(entry.dependencyName);
    }
    TrailGuard guard(this, entry.key);

    if (entry.scope == std::type_index(typeid(detail::Unscoped)))
        return entry.create(*this);

    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto scope = m_scopes.find(entry.scope);
    if (scope == m_scopes.end() || !scope->second.entered)
        throw OutOfScopeException();
    auto cached = scope->second.byKey.find(entry.key);
    if (cached != scope->second.byKey.end())
        return cached->second;

    std::shared_ptr<void> instance = entry.create(*this);
    // The scope may have been left while the instance was made (from the same thread); an
    // instance made for a left scope is handed out but not kept.
    if (scope->second.entered) {
        scope->second.byKey.emplace(entry.key, instance);
        scope->second.instances.push_back(instance);
    }
    return instance;
}

void Injector::enterScope(std::type_index scope)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_scopes[scope].entered = true;
}

void Injector::exitScope(std::type_index scope)
{
    std::vector<std::shared_ptr<void>> released;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_scopes.find(scope);
        if (it == m_scopes.end() || !it->second.entered)
            return;
        it->second.entered = false;
        released.swap(it->second.instances);
        it->second.byKey.clear();
    }
    // Outside the lock: disposal may run arbitrary code, including new requests.
    releaseNewestFirst(released);
}

bool Injector::isScopeEntered(std::type_index scope) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_scopes.find(scope);
    return it != m_scopes.end() && it->second.entered;
}

void Injector::eagerlyInjectScope(std::type_index scope)
{
    for (const std::shared_ptr<const detail::BindingEntry>& entry : m_declarationOrder) {
        if (entry->scope == scope)
            provide(*entry);
    }
}

std::vector<Injector::ResolutionStep>& Injector::resolutionTrail()
{
    thread_local std::vector<ResolutionStep> trail;
    return trail;
}

void Injector::releaseNewestFirst(std::vector<std::shared_ptr<void>>& instances)
{
    while (!instances.empty())
        instances.pop_back();
}

} // namespace sauce
