#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace sauce::detail {

// Readable, compiler-independent type names for the injector's messages
// ("orvane::common::IFoo", "sauce::Named<orvane::common::IFoo,orvane::common::svctag::ServiceProxy>").
class TypeName
{
public:
    static std::string of(const std::type_info& type);
    static std::string of(std::type_index type);

    template <typename T>
    static std::string of()
    {
        return of(typeid(T));
    }
};

} // namespace sauce::detail
