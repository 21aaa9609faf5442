#include "libs/core/window/ILoginDialogMeta.h"

namespace orvane::client::core::details {

ILoginDialogMeta::ILoginDialogMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

ILoginDialogMeta::~ILoginDialogMeta() = default;

} // namespace orvane::client::core::details

#include "moc_ILoginDialogMeta.cpp"
