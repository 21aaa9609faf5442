#include "libs/services/ISettingsServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

ISettingsServiceMeta::ISettingsServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    qRegisterMetaType<orvane::db::SettingsDataKey>("orvane::db::SettingsDataKey");
}

ISettingsServiceMeta::~ISettingsServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_ISettingsServiceMeta.cpp"
