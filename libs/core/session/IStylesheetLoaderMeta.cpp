#include "libs/core/session/IStylesheetLoaderMeta.h"

namespace orvane::client::core::details {

IStylesheetLoaderMeta::IStylesheetLoaderMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IStylesheetLoaderMeta::~IStylesheetLoaderMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IStylesheetLoaderMeta.cpp"
