#include "libs/common/APIException.h"

#include <QChar>

namespace orvane::common {

// The unit separator: never part of a human-readable text, so a split is unambiguous.
const QString APIException::MessageSeparator = QString(QChar(0x1F));

const APIException::CodeAndMessage APIException::NotSupported{501, QStringLiteral("Operation is not supported.")};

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
