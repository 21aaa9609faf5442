#include "libs/injector/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace sauce::detail {

std::string TypeName::of(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string raw = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    std::string result;
    result.reserve(raw.size());
    for (char c : raw) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            result.push_back(c);
    }
    return result;
}

} // namespace sauce::detail
