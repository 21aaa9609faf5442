#pragma once

#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

namespace sqnd::serialization {

enum class EnumKind
{
    Plain, // one name per value
    Flags  // names stand for bit masks; a value combines them
};

struct EnumNameRow
{
    int value;
    const char* name;
};

// Specialised once per enumeration (SQND_ENUM_NAMES), beside the enumeration's declaration.
template<class E>
struct EnumNames
{
    static constexpr bool defined = false;
};

template<class E>
constexpr bool hasEnumNames = EnumNames<E>::defined;

// The value's name; a flag set gives the names of all rows whose mask it contains,
// in table order, joined by "|". A value without a name gives the empty string.
template<class E>
std::string enumToName(E value)
{
    using Names = EnumNames<E>;
    const int v = static_cast<int>(value);
    std::string text;
    for (const EnumNameRow& row : Names::rows) {
        if (Names::kind == EnumKind::Plain) {
            if (row.value == v)
                return row.name;
        } else if ((v & row.value) == row.value) {
            if (!text.empty())
                text += '|';
            text += row.name;
        }
    }
    return text;
}

// Row of the name compared byte for byte, or nullptr.
template<class E>
const EnumNameRow* findEnumName(const char* name, std::size_t length)
{
    for (const EnumNameRow& row : EnumNames<E>::rows) {
        if (std::strlen(row.name) == length && std::memcmp(row.name, name, length) == 0)
            return &row;
    }
    return nullptr;
}

// Plain: sets the value of the equal name and returns true, else leaves it and returns false.
// Flags: the value becomes the OR of the known pieces (0 when none); returns whether any piece was known.
template<class E>
bool enumFromName(const std::string& text, E& value)
{
    if (EnumNames<E>::kind == EnumKind::Plain) {
        const EnumNameRow* row = findEnumName<E>(text.data(), text.size());
        if (!row)
            return false;
        value = static_cast<E>(row->value);
        return true;
    }
    int bits = 0;
    bool known = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        if (const EnumNameRow* row = findEnumName<E>(text.data() + start, end - start)) {
            bits |= row->value;
            known = true;
        }
        start = end + 1;
    }
    value = static_cast<E>(bits);
    return known;
}

} // namespace sqnd::serialization

// Declares the name table of enumeration E (fully qualified), one {value, "Name"} row per value.
#define SQND_ENUM_NAMES(E, KIND, ...)                                                          \
    template<>                                                                                 \
    struct sqnd::serialization::EnumNames<E>                                                   \
    {                                                                                          \
        static constexpr bool defined = true;                                                  \
        static constexpr ::sqnd::serialization::EnumKind kind = ::sqnd::serialization::EnumKind::KIND; \
        static constexpr ::sqnd::serialization::EnumNameRow rows[] = {__VA_ARGS__};            \
    };
