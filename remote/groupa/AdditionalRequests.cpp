#include "remote/groupa/AdditionalRequests.h"

namespace orvane::remote::groupa::additional {

ORVANE_GA_ADDITIONAL_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::additional
