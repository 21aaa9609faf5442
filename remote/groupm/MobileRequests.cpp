#include "remote/groupm/MobileRequests.h"

namespace orvane::remote::groupm::mobile {

ORVANE_GM_MOBILE_ROWS(ORVANE_GA_DEFINE_REQUEST, ORVANE_GA_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupm::mobile
