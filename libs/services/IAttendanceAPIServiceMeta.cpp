#include "libs/services/IAttendanceAPIServiceMeta.h"

namespace orvane::common::details {

IAttendanceAPIServiceMeta::IAttendanceAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAttendanceAPIServiceMeta::~IAttendanceAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IAttendanceAPIServiceMeta.cpp"
