#pragma once

#include "libs/common/RemoteException.h"

namespace orvane::common {

// An error the server reported in a reply envelope: its code, message and detail.
class APIException : public RemoteException
{
public:
    // Separates the message from the detail inside the envelope's "message" text.
    static const QString MessageSeparator;

    APIException(int code, const QString& message, const QString& detail);

    int getCode() const { return code; }

    void raise() const override;
    APIException* clone() const override;

private:
    int code;
};

} // namespace orvane::common
