#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IAttendanceAPIServiceMeta.h"
#include "libs/services/IAttendanceAPIServiceMethods.h"

#include <QObject>

#include <memory>

namespace orvane::common {

// Attendance: calendars and days off, worktime profiles and activity codes, reports, worktime
// data and balances, caches, locking, terminals and the personal web settings. Every method
// returns its task unstarted; the caller runs it. Members that the server treats as absent at
// their default (an empty filter list, a null callback, the default shift ordering) are left
// out of the request by the encoder, not by the caller.
class IAttendanceAPIService
    : public sqnd::common::ITypedClientService<IAttendanceAPIService, details::IAttendanceAPIServiceMeta>
{
public:
    ~IAttendanceAPIService() override = default;

    ORVANE_ATTENDANCE_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IAttendanceAPIService, "common::IAttendanceAPIService")
