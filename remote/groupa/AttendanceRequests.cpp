#include "remote/groupa/AttendanceRequests.h"

namespace orvane::remote::groupa::attendance {

ORVANE_GA_ATTENDANCE_ROWS(ORVANE_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::attendance
