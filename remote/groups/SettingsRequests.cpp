#include "remote/groups/SettingsRequests.h"

namespace orvane::remote::groups::settings {

ORVANE_GS_SETTINGS_ROWS(ORVANE_GA_DEFINE_REQUEST, ORVANE_GA_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::settings
