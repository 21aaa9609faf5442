#include "remote/groups/SettingsRequests.h"

namespace orvane::remote::groups::settings {

ORVANE_GS_SETTINGS_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::settings
