#include "remote/groupa/AuthenticationRequests.h"

namespace orvane::remote::groupa::authentication {

ORVANE_GA_AUTHENTICATION_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::authentication
