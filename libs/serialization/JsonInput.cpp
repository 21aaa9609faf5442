#include "libs/serialization/JsonInput.h"

#include <algorithm>
#include <cstring>

namespace sqnd::serialization {

JsonInput::JsonInput(const QByteArray& utf8)
    : JsonInput(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())))
{
}

JsonInput::JsonInput(const std::string& utf8)
    : m_stream(utf8)
{
    if (nestingDepth(utf8.data(), utf8.size()) > MaxDepth)
        throw cereal::Exception("JSON nesting deeper than " + std::to_string(MaxDepth) + " levels");
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < utf8.size() && std::strchr("0123456789+-.eE", utf8[end]) && utf8[end] != '\0')
                ++end;
            if (!isSafeNumber(utf8.data() + i, end - i))
                throw cereal::Exception("JSON number out of range: " + utf8.substr(i, std::min<std::size_t>(end - i, 40)));
            i = end - 1;
        }
    }
    m_archive = std::make_unique<cereal::JSONInputArchive>(m_stream);
}

bool JsonInput::isSafeNumber(const char* token, std::size_t length)
{
    int significant = 0;     // digits from the first non-zero one to the last non-zero one
    int pendingZeros = 0;    // zeros after the last non-zero digit
    int magnitude = 0;       // decimal position of the first significant digit, before the exponent
    bool seenPoint = false;
    bool seenDigit = false;
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    std::size_t i = 0;
    if (i < length && token[i] == '-')
        ++i;
    for (; i < length && token[i] != 'e' && token[i] != 'E'; ++i) {
        const char c = token[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            return true; // not a number the parser accepts; it reports the error itself
        if (!seenPoint && (seenDigit || c != '0'))
            ++integerDigits;
        if (c == '0') {
            if (seenDigit)
                ++pendingZeros;
            else if (seenPoint)
                ++leadingFractionZeros;
            continue;
        }
        significant += pendingZeros + 1;
        pendingZeros = 0;
        seenDigit = true;
    }
    if (!seenDigit)
        return true; // zero
    magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    long exponent = 0;
    if (i < length) {
        ++i;
        bool negative = false;
        if (i < length && (token[i] == '+' || token[i] == '-'))
            negative = token[i++] == '-';
        for (; i < length && token[i] >= '0' && token[i] <= '9'; ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (token[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    const long position = magnitude + exponent;
    return significant <= 40 && position <= 309 && position >= -300;
}

int JsonInput::nestingDepth(const char* data, std::size_t size)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            if (++depth > deepest)
                deepest = depth;
            break;
        case '}':
        case ']':
            --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

} // namespace sqnd::serialization
