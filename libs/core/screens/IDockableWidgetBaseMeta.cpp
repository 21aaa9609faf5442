#include "libs/core/screens/IDockableWidgetBaseMeta.h"

namespace orvane::common::details {

IDockableWidgetBaseMeta::IDockableWidgetBaseMeta(QObject* parent)
    : QObject(parent)
{
}

IDockableWidgetBaseMeta::~IDockableWidgetBaseMeta() = default;

} // namespace orvane::common::details

#include "moc_IDockableWidgetBaseMeta.cpp"
