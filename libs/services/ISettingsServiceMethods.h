#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of ISettingsService in interface order, one row each (ServiceMethodRows.h).
#define ORVANE_SETTINGS_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(orvane::common::SettingsValues, getValues, groups::settings::getValues, (orvane::common::SettingsKeys, keys)) \
    VOID_METHOD(setValues, groups::settings::setValues, (orvane::common::SettingsValues, values), (orvane::common::CallerContext, context), (bool, dontUpdate)) \
    VOID_METHOD(setLanguage, groups::settings::setLanguage, (QString, language), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setDefaultDisplayFormat, groups::settings::setDefaultDisplayFormat, (int, displayFormat), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setDefaultReaderId, groups::settings::setDefaultReaderId, (int, readerId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setDefaultManualFormat, groups::settings::setDefaultManualFormat, (int, format), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setDefaultReaderIsManual, groups::settings::setDefaultReaderIsManual, (bool, manual), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setManualShown, groups::settings::setManualShown, (bool, shown), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setImportFormats, groups::settings::setImportFormats, (orvane::db::ImportExportFormats, formats), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setExportFormats, groups::settings::setExportFormats, (orvane::db::ImportExportFormats, formats), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::AdminPreferenceData, getAdminPreferences, groups::settings::getAdminPreferences, (orvane::common::CallerContext, context)) \
    VOID_METHOD(listenToPreferenceChanges, groups::settings::listenToPreferenceChanges, (orvane::common::CallerContext, context), (orvane::common::PreferenceCallback, callback)) \
    VOID_METHOD(setAdminViewPreference, groups::settings::setAdminViewPreference, (orvane::common::CallerContext, context), (QString, view), (orvane::db::ViewPreferencePreferenceType, type), (QString, preference)) \
    VOID_METHOD(setAdminDashboardSettings, groups::settings::setAdminDashboardSettings, (orvane::common::CallerContext, context), (orvane::db::DashboardSettings, settings)) \
    RESULT_METHOD(orvane::common::SavedFilterList, getSavedFilters, groups::settings::getSavedFilters, (orvane::common::CallerContext, context), (orvane::common::OptionalFilterType, type)) \
    VOID_METHOD(saveFilter, groups::settings::saveFilter, (std::shared_ptr<orvane::db::SavedFilter>, filter), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeSavedFilters, groups::settings::removeSavedFilters, (QList<int>, filterIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(listenToSavedFilterChanges, groups::settings::listenToSavedFilterChanges, (orvane::common::CallerContext, context), (orvane::common::SavedFilterCallback, callback))
