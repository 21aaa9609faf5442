#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/ISettingsServiceMeta.h"
#include "libs/services/ISettingsServiceMethods.h"
#include "libs/services/SettingsServiceTypes.h"

#include <QObject>

namespace orvane::common {

// Stored server settings, default formats, administrator preferences and saved filters, with the
// callbacks that report changes of the preferences and of the saved filters.
class ISettingsService : public sqnd::common::ITypedClientService<ISettingsService, details::ISettingsServiceMeta>
{
public:
    using AdminPreferenceData = common::AdminPreferenceData;
    using FiltersWithType = common::FiltersWithType;

    ~ISettingsService() override = default;

    ORVANE_SETTINGS_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)

    // Local answers from values already read; the remote client keeps none and refuses them.
    virtual QVariant cachedValue(db::SettingsDataKey key) const = 0;
    virtual SettingsValues cachedValues(const SettingsKeys& keys) const = 0;
    virtual void cacheValues(const SettingsValues& values) = 0;
    virtual void clearCachedValues() = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::ISettingsService, "common::ISettingsService")
