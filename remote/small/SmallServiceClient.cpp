#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

namespace small_detail {

QString loggedMethodName(const QString& sentName)
{
    if (sentName.endsWith(QLatin1String("_1")) || sentName.endsWith(QLatin1String("_2")))
        return sentName.left(sentName.size() - 2);
    return sentName;
}

} // namespace small_detail

void SmallServiceClient::throwNotSupported()
{
    throw common::APIException(common::APIException::NotSupported, QString());
}

} // namespace orvane::remote
