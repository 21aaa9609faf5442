#pragma once

#include <QString>

namespace orvane::common {

// Build constants of the client.
class AppConfig
{
public:
    // The client's version text.
    static const QString VersionNumber;
    // The server version assumed at login until the server tells its own.
    static const QString ApiVersionNumber;
    // The names the per-user settings store is filed under.
    static const QString OrganizationName;
    static const QString ApplicationName;
    // The edition label of the login footer.
    static QString getProductEditionString();
};

} // namespace orvane::common
