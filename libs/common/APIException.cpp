#include "libs/common/APIException.h"

#include <QChar>

namespace orvane::common {

// The unit separator: never part of a human-readable text, so a split is unambiguous.
const QString APIException::MessageSeparator = QString(QChar(0x1F));

const APIException::CodeAndMessage APIException::NotSupported{501, QStringLiteral("Operation is not supported.")};
const APIException::CodeAndMessage APIException::InvalidOperation{400, QStringLiteral("Invalid operation.")};
const APIException::CodeAndMessage APIException::UuidExpired{410, QStringLiteral("The token has expired.")};
const APIException::CodeAndMessage APIException::InvalidData{422, QStringLiteral("Invalid data.")};
const APIException::CodeAndMessage APIException::ResourceNotAvailable{503, QStringLiteral("Resource not available.")};

std::optional<APIException::CodeMessageAndDetail>
APIException::extractFromExceptionPtrWithDetails(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const APIException& error) {
        return CodeMessageAndDetail{error.getCode(), error.getMessage(), error.getDetail()};
    } catch (...) {
        // Not a server error: the caller shows its generic failure.
        return std::nullopt;
    }
}

std::optional<APIException::CodeAndMessage> APIException::extractFromExceptionPtr(const std::exception_ptr& failure)
{
    const std::optional<CodeMessageAndDetail> error = extractFromExceptionPtrWithDetails(failure);
    if (!error)
        return std::nullopt;
    return CodeAndMessage(error->code, error->message);
}

APIException::APIException(const CodeAndMessage& codeAndMessage, const QString& detail)
    : APIException(codeAndMessage.first, codeAndMessage.second, detail)
{
}

APIException::APIException(int code, const QString& message, const QString& detail)
    : RemoteException(message, QStringLiteral("APIException"), detail)
    , code(code)
{
}

void APIException::raise() const
{
    throw *this;
}

APIException* APIException::clone() const
{
    return new APIException(*this);
}

} // namespace orvane::common
