#include "remote/groupm/MonitorRequests.h"

namespace orvane::remote::groupm::monitor {

ORVANE_GM_MONITOR_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupm::monitor
