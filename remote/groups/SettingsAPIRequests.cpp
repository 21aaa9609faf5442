#include "remote/groups/SettingsAPIRequests.h"

namespace orvane::remote::groups::api {

ORVANE_GS_API_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::api
