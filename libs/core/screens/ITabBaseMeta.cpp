#include "libs/core/screens/ITabBaseMeta.h"

namespace orvane::common::details {

ITabBaseMeta::ITabBaseMeta(QObject* parent)
    : QObject(parent)
{
}

ITabBaseMeta::~ITabBaseMeta() = default;

} // namespace orvane::common::details

#include "moc_ITabBaseMeta.cpp"
