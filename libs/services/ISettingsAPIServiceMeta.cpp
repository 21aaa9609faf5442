#include "libs/services/ISettingsAPIServiceMeta.h"

namespace orvane::common::details {

ISettingsAPIServiceMeta::ISettingsAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

ISettingsAPIServiceMeta::~ISettingsAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_ISettingsAPIServiceMeta.cpp"
