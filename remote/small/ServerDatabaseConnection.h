#pragma once

#include "libs/common/DatabaseNode.h"
#include "libs/serialization/Json.h"

#include <QDateTime>
#include <QString>

namespace orvane::remote::small {

// The database connection as the server reports it. Every member must be present; the
// credentials are checked for form and then dropped: the client keeps no database password;
// the database's name is kept.
struct ServerDatabaseConnection
{
    common::DatabaseNode node;

    void serialize(cereal::JSONInputArchive& ar);
    void serialize(cereal::JSONOutputArchive& ar);

    // "yyyy-MM-dd hh:mm:ss.zzz", then without milliseconds, then ISO 8601 in local time;
    // invalid when none fits.
    static QDateTime parseLastUsed(const QString& text);
};

} // namespace orvane::remote::small
