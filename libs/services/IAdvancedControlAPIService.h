#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/EntityEnums.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IAdvancedControlAPIServiceMeta.h"
#include "libs/services/IAdvancedControlAPIServiceMethods.h"
#include "serialization/records/PatrolTraversalData.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

namespace orvane::common {

// Patrol traversals with the entities they refer to.
using PatrolTraversalResult = QPair<QList<PatrolTraversalData>, std::shared_ptr<DataSet>>;

// Anti-passback, headcount, interlock, masterlock, multicard, bag check, parking and patrols: their
// data and saves, the switches that turn all areas or configurations of a kind on or off, and the
// start, cancellation and following of patrol traversals.
class IAdvancedControlAPIService
    : public sqnd::common::ITypedClientService<IAdvancedControlAPIService, details::IAdvancedControlAPIServiceMeta>
{
public:
    ~IAdvancedControlAPIService() override = default;

    ORVANE_ADVANCED_CONTROL_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IAdvancedControlAPIService, "common::IAdvancedControlAPIService")
