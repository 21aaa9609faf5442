#include "libs/serialization/SkipValue.h"

#include <string>

namespace sqnd::serialization {

// The archive offers no way to step over a value of unknown kind, so each kind is tried in
// turn; a failed try leaves the read position where it was.
void skipValue(cereal::JSONInputArchive& ar)
{
    try {
        std::string text;
        ar.loadValue(text);
        return;
    } catch (const cereal::RapidJSONException&) {
    }
    try {
        double number = 0;
        ar.loadValue(number);
        return;
    } catch (const cereal::RapidJSONException&) {
    }
    try {
        bool flag = false;
        ar.loadValue(flag);
        return;
    } catch (const cereal::RapidJSONException&) {
    }
    try {
        std::nullptr_t null;
        ar.loadValue(null);
        return;
    } catch (const cereal::RapidJSONException&) {
    }
    ar.startNode(); // an object or an array: enter it and leave it unread
    ar.finishNode();
}

} // namespace sqnd::serialization
