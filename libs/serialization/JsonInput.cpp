#include "libs/serialization/JsonInput.h"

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
    m_archive = std::make_unique<cereal::JSONInputArchive>(m_stream);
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
