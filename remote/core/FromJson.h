#pragma once

#include "libs/serialization/JsonInput.h"
#include "serialization/values/ValueIO.h"

#include <QString>

#include <string>

namespace orvane::remote {

// Reads T from the members of the reply's top-level object (the envelope form). Nesting
// deeper than 64 levels, text that is not JSON and a root that is neither an object nor an
// array throw; nothing is caught here.
template<class T>
T fromJson(const QString& json)
{
    T result{};
    sqnd::serialization::JsonInput input(json.toUtf8());
    result.serialize(input.archive());
    return result;
}

// Reads T from the value of one member of the top-level object (the push form): the member named
// root ("signal" or "callback"), or the first member when root is empty.
template<class T>
T fromJson(const QString& json, const QString& root)
{
    T result{};
    sqnd::serialization::JsonInput input(json.toUtf8());
    cereal::JSONInputArchive& ar = input.archive();
    const std::string name = root.toStdString();
    if (!name.empty())
        ar.setNextName(name.c_str());
    serialization::readValue(ar, result);
    return result;
}

} // namespace orvane::remote
