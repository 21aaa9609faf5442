#include "remote/small/ServerDatabaseConnection.h"

#include "serialization/values/ValueIO.h"

#include <stdexcept>

namespace orvane::remote::small {

namespace database_connection_detail {

// The position of the text in the names, or the fallback when it is none of them.
int indexOfName(const QString& text, std::initializer_list<const char*> names, int fallback)
{
    int index = 0;
    for (const char* name : names) {
        if (text == QLatin1String(name))
            return index;
        ++index;
    }
    return fallback;
}

QString readText(cereal::JSONInputArchive& ar, const char* name)
{
    QString text;
    ar.setNextName(name);
    serialization::readValue(ar, text);
    return text;
}

int readNumber(cereal::JSONInputArchive& ar, const char* name)
{
    int number = 0;
    ar.setNextName(name);
    serialization::readValue(ar, number);
    return number;
}

} // namespace database_connection_detail

QDateTime ServerDatabaseConnection::parseLastUsed(const QString& text)
{
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate).toLocalTime();
    return parsed;
}

void ServerDatabaseConnection::serialize(cereal::JSONInputArchive& ar)
{
    using namespace database_connection_detail;
    common::DatabaseNode read;
    read.kind = indexOfName(readText(ar, "type"), {"SQLite3", "PostgreSQL", "Server", "Empty"}, read.kind);
    read.securityLevel =
        indexOfName(readText(ar, "connectionMode"), {"Http", "Https", "HttpsSelfSigned", "HttpsInternal", "None"},
                    read.securityLevel);
    read.address = readText(ar, "path");
    readNumber(ar, "dbPort");
    readText(ar, "username");
    readText(ar, "password");
    const QString databaseName = readText(ar, "database");
    read.name = readText(ar, "name");
    read.port = readNumber(ar, "port");
    read.signalingPort = readNumber(ar, "signalingPort");
    read.lastUsed = parseLastUsed(readText(ar, "lastUsed"));
    ar.setNextName("selected");
    serialization::readValue(ar, read.used);
    read.database = databaseName;
    node = read;
}

void ServerDatabaseConnection::serialize(cereal::JSONOutputArchive&)
{
    throw std::logic_error("The server's database connection is read only");
}

} // namespace orvane::remote::small
