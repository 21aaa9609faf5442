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

    bool usesTls() const { return securityLevel > 0; }

    bool operator==(const ServerConfiguration& other) const
    {
        return securityLevel == other.securityLevel && address == other.address && port == other.port
               && signalingPort == other.signalingPort;
    }
    bool operator!=(const ServerConfiguration& other) const { return !(*this == other); }
};

} // namespace orvane::common
