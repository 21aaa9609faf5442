#pragma once

#include <QByteArray>
#include <QString>

namespace orvane::remote {

// The one redaction every body logged by the remote layer passes: values of secret members
// (passwords, tokens, PINs, fingerprint data), at any depth, become "***", and long Base64
// payloads are replaced by their size. Works on the JSON text as it stands (member order and
// number forms are kept) and tolerates text that is not valid JSON.
class LogRedaction
{
public:
    static QString redact(const QString& body);
    static QString redact(const QByteArray& body);

    // Whether a member of that name (inside an object held under ownerKey) holds a secret.
    static bool isSecretMember(const QString& name, const QString& ownerKey);
};

} // namespace orvane::remote
