#include "remote/groupa/AdvancedControlRequests.h"

namespace orvane::remote::groupa::advancedcontrol {

ORVANE_GA_ADVANCED_CONTROL_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::advancedcontrol
