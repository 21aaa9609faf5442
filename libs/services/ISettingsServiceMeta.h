#pragma once

#include "libs/entity/EntityEnums.h"
#include "libs/tasks/IServiceMeta.h"

#include <QVariant>

namespace orvane::common::details {

// Signal carrier of the settings service: a stored setting changed on the server.
class ISettingsServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ISettingsServiceMeta(QObject* parent = nullptr);
    ~ISettingsServiceMeta() override;

Q_SIGNALS:
    void valueChanged(orvane::db::SettingsDataKey key, QVariant value);
};

} // namespace orvane::common::details
