#include "remote/groupa/AttendanceRequests.h"

namespace orvane::remote::groupa::attendance {

ORVANE_GA_ATTENDANCE_ROWS(ORVANE_GA_DEFINE_REQUEST, ORVANE_GA_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::attendance
