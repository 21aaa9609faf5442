#pragma once

#include "libs/common/DataSet.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/LatestRepositoryData.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IAdditionalAPIServiceMeta.h"
#include "libs/services/IAdditionalAPIServiceMethods.h"
#include "serialization/records/LoadedPlugin.h"
#include "serialization/records/ReleaseNote.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

namespace orvane::common {

// A version text and the newest release in the update repository.
using LatestRepositoryVersion = QPair<QString, std::shared_ptr<db::LatestRepositoryData>>;
// The automated-report log of the e-mail log page and the ids that go with it.
using EmailLogPageData = QPair<std::shared_ptr<DataSet>, QList<int>>;

// Assorted server functions: installation facts, release data and plug-ins, the automated-report
// e-mail log with its snapshots, and the clean-up of old cache entries.
class IAdditionalAPIService
    : public sqnd::common::ITypedClientService<IAdditionalAPIService, details::IAdditionalAPIServiceMeta>
{
public:
    ~IAdditionalAPIService() override = default;

    ORVANE_ADDITIONAL_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IAdditionalAPIService, "common::IAdditionalAPIService")
