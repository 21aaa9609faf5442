#include "libs/core/screens/IPageBaseMeta.h"

namespace orvane::common::details {

IPageBaseMeta::IPageBaseMeta(QObject* parent)
    : QObject(parent)
{
}

IPageBaseMeta::~IPageBaseMeta() = default;

} // namespace orvane::common::details

#include "moc_IPageBaseMeta.cpp"
