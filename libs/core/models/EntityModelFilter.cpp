#include "libs/core/models/EntityModelFilter.h"

namespace orvane::client::core {

EntityModelFilter::EntityModelFilter(QObject* parent)
    : QObject(parent)
{
}

} // namespace orvane::client::core

#include "moc_EntityModelFilter.cpp"
