#include "remote/groups/SettingsAPIRequests.h"

namespace orvane::remote::groups::api {

ORVANE_GS_API_ROWS(ORVANE_GA_DEFINE_REQUEST, ORVANE_GA_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::api
