#pragma once

#include "libs/serialization/Json.h"

#include <QByteArray>

#include <memory>
#include <sstream>
#include <string>

namespace sqnd::serialization {

// A JSON input archive over one document received from outside. Documents nested
// deeper than MaxDepth are refused before parsing, so no reader can recurse without bound.
class JsonInput
{
public:
    static constexpr int MaxDepth = 64;

    explicit JsonInput(const QByteArray& utf8);
    explicit JsonInput(const std::string& utf8);

    cereal::JSONInputArchive& archive() { return *m_archive; }

    // Deepest nesting of objects and arrays in the text (strings are skipped).
    static int nestingDepth(const char* data, std::size_t size);

private:
    std::istringstream m_stream;
    std::unique_ptr<cereal::JSONInputArchive> m_archive;
};

} // namespace sqnd::serialization
