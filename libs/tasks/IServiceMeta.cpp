#include "libs/tasks/IServiceMeta.h"

namespace sqnd::common::details {

IServiceMeta::IServiceMeta(QObject* parent)
    : QObject(parent)
{
}

IServiceMeta::~IServiceMeta() = default;

} // namespace sqnd::common::details

#include "moc_IServiceMeta.cpp"
