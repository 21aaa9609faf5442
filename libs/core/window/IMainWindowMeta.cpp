#include "libs/core/window/IMainWindowMeta.h"

namespace orvane::client::core::details {

IMainWindowMeta::IMainWindowMeta(QObject* parent)
    : QObject(parent)
{
}

IMainWindowMeta::~IMainWindowMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IMainWindowMeta.cpp"
