#pragma once

#include "libs/injector/BindingKey.h"
#include "libs/injector/Unscoped.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace sauce {
class Injector;
}

namespace sauce::detail {

// One declared binding. `create` is empty while the clause is incomplete; it returns the
// instance as a shared pointer to the key's interface, erased to void.
struct BindingEntry
{
    BindingKey key;
    std::string dependencyName;
    std::type_index scope = typeid(Unscoped);
    std::function<std::shared_ptr<void>(Injector&)> create;
};

} // namespace sauce::detail
