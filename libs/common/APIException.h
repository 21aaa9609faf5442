#pragma once

#include "libs/common/RemoteException.h"

#include <QPair>
#include <QString>

#include <exception>
#include <optional>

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
    // Server refusals that screens tell apart by code; client and server share these numbers.
    static const CodeAndMessage InvalidOperation;
    static const CodeAndMessage UuidExpired;
    static const CodeAndMessage InvalidData;
    static const CodeAndMessage ResourceNotAvailable;

    // A server error's code, message and detail.
    struct CodeMessageAndDetail
    {
        int code = 0;
        QString message;
        QString detail;
    };

    // The code and message of a stored APIException; empty for a null pointer or any other exception.
    static std::optional<CodeAndMessage> extractFromExceptionPtr(const std::exception_ptr& failure);
    // As extractFromExceptionPtr, with the detail text as well.
    static std::optional<CodeMessageAndDetail> extractFromExceptionPtrWithDetails(const std::exception_ptr& failure);

    APIException(int code, const QString& message, const QString& detail);
    APIException(const CodeAndMessage& codeAndMessage, const QString& detail);

    int getCode() const { return code; }

    void raise() const override;
    APIException* clone() const override;

private:
    int code;
};

} // namespace orvane::common
