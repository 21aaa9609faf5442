#include "remote/groupa/AccessControlRequests.h"

namespace orvane::remote::groupa::accesscontrol {

ORVANE_GA_ACCESS_CONTROL_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::accesscontrol
