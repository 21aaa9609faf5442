#pragma once

// Text forms shared by the screen-factory table checks: the tables write argument tuples and
// service lists in their printed form, the registered rows carry demangled type names.
#include <regex>
#include <string>
#include <vector>

namespace screentabletext {

// A comma-separated list split at the top level ("QMap<int, QString>, bool" is two items);
// "none", "empty" and "—" are the empty list.
inline std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    if (text.empty() || text == "—" || text == "none" || text == "empty")
        return items;
    int depth = 0;
    std::string current;
    for (char c : text) {
        if (c == '<')
            ++depth;
        if (c == '>')
            --depth;
        if (c == ',' && depth == 0) {
            items.push_back(current);
            current.clear();
            continue;
        }
        if (c != ' ')
            current += c;
    }
    items.push_back(current);
    return items;
}

// A type's text without namespaces and blanks, with both spellings of the argument map alike;
// `std::optional` stays apart from the experimental optional the screens take.
inline std::string shortTypeText(std::string text)
{
    text = std::regex_replace(text, std::regex("\\s+"), "");
    text = std::regex_replace(text, std::regex("std::experimental::(fundamentals_v\\d+::)?optional"), "optional");
    text = std::regex_replace(text, std::regex("std::optional"), "std_optional");
    text = std::regex_replace(text, std::regex("(orvane::client::core::|orvane::client::|orvane::common::|orvane::db::|std::)"), "");
    text = std::regex_replace(text, std::regex("QMap<QString,QVariant>"), "QVariantMap");
    if (text.rfind("tuple<", 0) == 0 && text.back() == '>')
        text = text.substr(6, text.size() - 7);
    return text;
}

// The short form of a tuple as a table writes its elements.
inline std::string specTuple(const std::string& elements)
{
    std::string text;
    for (const std::string& item : splitList(elements))
        text += (text.empty() ? "" : ",") + item;
    return shortTypeText(text);
}

} // namespace screentabletext
