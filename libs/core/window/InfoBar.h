#pragma once

#include <QString>

#include <typeindex>

namespace orvane::client {

// Info bars of screens that the operator can close; the main window remembers closed ones
// for the session under the key of the screen and the bar.
class InfoBar
{
public:
    static QString getInfoBarKey(std::type_index screen, const QString& name);
};

} // namespace orvane::client
