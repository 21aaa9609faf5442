#pragma once

#include <QString>

namespace orvane::common {

// The server the remote layer talks to. Security level 0 is plain HTTP, every higher level TLS.
struct ServerConfiguration
{
    int securityLevel = 0;
    QString address;
    int port = -1;
    int signalingPort = -1;
    // SHA-256 (hex) of the certificate the operator confirmed for this server; at levels 2 and 3
    // a certificate the system does not trust is accepted only when it is this one.
    QString certificateFingerprint;

    bool usesTls() const { return securityLevel > 0; }

    bool operator==(const ServerConfiguration& other) const
    {
        return securityLevel == other.securityLevel && address == other.address && port == other.port
               && signalingPort == other.signalingPort && certificateFingerprint == other.certificateFingerprint;
    }
    bool operator!=(const ServerConfiguration& other) const { return !(*this == other); }
};

} // namespace orvane::common
