#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groups/SettingsRequestTypes.h"

// Request rows of "SettingsService": one argument record and serializer per remote method, members in
// body order. Stored values may hold the SMTP password: the body of setValues and the reply of
// getValues stay out of the log.
#define ORVANE_GS_SETTINGS_ROWS(REQUEST, EMPTY) \
    REQUEST("SettingsService", getValues, Response, (KeyTexts, keys)) \
    REQUEST("SettingsService", setValues, Request, (SettingsValues, values), (Context, context), (FalseByDefault, dontUpdate)) \
    REQUEST("SettingsService", setLanguage, None, (QString, language), (Context, context)) \
    REQUEST("SettingsService", setDefaultDisplayFormat, None, (int, displayFormat), (Context, context)) \
    REQUEST("SettingsService", setDefaultReaderId, None, (int, readerId), (Context, context)) \
    REQUEST("SettingsService", setDefaultManualFormat, None, (int, format), (Context, context)) \
    REQUEST("SettingsService", setDefaultReaderIsManual, None, (bool, manual), (Context, context)) \
    REQUEST("SettingsService", setManualShown, None, (bool, shown), (Context, context)) \
    REQUEST("SettingsService", setImportFormats, None, (FormatsEntity, formats), (Context, context)) \
    REQUEST("SettingsService", setExportFormats, None, (FormatsEntity, formats), (Context, context)) \
    REQUEST("SettingsService", getAdminPreferences, None, (Context, context)) \
    REQUEST("SettingsService", listenToPreferenceChanges, None, (Context, context), (PreferenceCallback, callback)) \
    REQUEST("SettingsService", setAdminViewPreference, None, (Context, context), (QString, view), (KindText, type), (QString, preference)) \
    REQUEST("SettingsService", setAdminDashboardSettings, None, (Context, context), (DashboardValue, settings)) \
    REQUEST("SettingsService", getSavedFilters, None, (Context, context), (OptText, type)) \
    REQUEST("SettingsService", saveFilter, None, (FilterPtr, filter), (Context, context)) \
    REQUEST("SettingsService", removeSavedFilters, None, (IntList, filterIds), (Context, context)) \
    REQUEST("SettingsService", listenToSavedFilterChanges, None, (Context, context), (SavedFilterCallback, callback))

namespace orvane::remote::groups::settings {

ORVANE_GS_SETTINGS_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::settings
