#include "libs/core/screens/IDialogBaseMeta.h"

namespace orvane::common::details {

IDialogBaseMeta::IDialogBaseMeta(QObject* parent)
    : QObject(parent)
{
}

IDialogBaseMeta::~IDialogBaseMeta() = default;

} // namespace orvane::common::details

#include "moc_IDialogBaseMeta.cpp"
