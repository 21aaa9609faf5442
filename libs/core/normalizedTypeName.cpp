#include "libs/core/normalizedTypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace orvane::client::core {

std::string normalizedTypeName(std::type_index type)
{
    // GCC and Clang give mangled names; the stored form is the readable one.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    if (name.rfind("class ", 0) == 0)
        name.erase(0, 6);
    else if (name.rfind("struct ", 0) == 0)
        name.erase(0, 7);
    std::string result;
    result.reserve(name.size());
    for (char c : name)
        if (!std::isspace(static_cast<unsigned char>(c)))
            result.push_back(c);
    return result;
}

} // namespace orvane::client::core
