// The shifts block of the attendance client's methods, compiled apart from the others.
#include "remote/groupa/RemoteAttendanceAPIService.h"

#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AttendanceRequests.h"

namespace orvane::remote {

#define ORVANE_REMOTE_CLIENT RemoteAttendanceAPIService
ORVANE_ATTENDANCE_SHIFT_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

} // namespace orvane::remote
