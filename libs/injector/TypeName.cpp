#include "libs/injector/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace sauce::detail {

namespace {
// The one place that demangles: every readable type name of the program comes from here.
std::string readableTypeName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string raw = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(mangled);
    // Decorated forms ("class X", "struct Y") read the same as plain ones.
    for (const char* decoration : {"class ", "struct "}) {
        const std::string prefix(decoration);
        if (raw.compare(0, prefix.size(), prefix) == 0)
            raw.erase(0, prefix.size());
    }
    std::string result;
    result.reserve(raw.size());
    for (char c : raw) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            result.push_back(c);
    }
    return result;
}
} // namespace

std::string TypeName::of(const std::type_info& type)
{
    return readableTypeName(type.name());
}

std::string TypeName::of(std::type_index type)
{
    return readableTypeName(type.name());
}

} // namespace sauce::detail
