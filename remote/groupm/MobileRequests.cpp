#include "remote/groupm/MobileRequests.h"

namespace orvane::remote::groupm::mobile {

ORVANE_GM_MOBILE_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupm::mobile
