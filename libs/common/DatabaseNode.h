#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// One known server. A default entry (nothing chosen yet) has kind 3 and security level 4.
struct DatabaseNode
{
    static constexpr int ServerKind = 2;

    int kind = 3;
    // 0 HTTP, 1 HTTPS, 2 HTTPS with a self-signed certificate, 3 HTTPS with an internal CA.
    int securityLevel = 4;
    QString name;
    QString address;
    int port = 0;
    int signalingPort = 0;
    QDateTime lastUsed;
    bool used = false;
    // The database's name on the server (PostgreSQL); known only from the server's own report.
    QString database;
    // SHA-256 of the certificate the operator confirmed for levels 2 and 3 (lower-case hex,
    // empty until confirmed). Certificates the system does not trust pass only when they match.
    QString certificateFingerprint;

    bool operator==(const DatabaseNode& other) const
    {
        return kind == other.kind && securityLevel == other.securityLevel && name == other.name
               && address == other.address && port == other.port && signalingPort == other.signalingPort
               && lastUsed == other.lastUsed && used == other.used && database == other.database
               && certificateFingerprint == other.certificateFingerprint;
    }
    bool operator!=(const DatabaseNode& other) const { return !(*this == other); }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DatabaseNode)
