#pragma once

#include <QByteArray>

#include <string>

namespace orvane::test {

// The JSON text without the white space outside strings: members keep their order, so expected
// documents can be written compactly and compared byte for byte.
inline std::string compactJson(const std::string& text)
{
    std::string out;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out += c;
        }
    }
    return out;
}

inline QByteArray compactJson(const QByteArray& text)
{
    return QByteArray::fromStdString(compactJson(text.toStdString()));
}

} // namespace orvane::test
