#pragma once

#include "libs/common/RemoteException.h"

#include <QPair>
#include <QString>

namespace orvane::common {

// An error the server reported in a reply envelope: its code, message and detail.
class APIException : public RemoteException
{
public:
    // Separates the message from the detail inside the envelope's "message" text.
    static const QString MessageSeparator;

    // Code-and-message pairs of the errors the client raises itself.
    using CodeAndMessage = QPair<int, QString>;
    // An interface operation that the serving client does not offer.
    static const CodeAndMessage NotSupported;

    APIException(int code, const QString& message, const QString& detail);
    APIException(const CodeAndMessage& codeAndMessage, const QString& detail);

    int getCode() const { return code; }

    void raise() const override;
    APIException* clone() const override;

private:
    int code;
};

} // namespace orvane::common
