#pragma once

#include "remote/core/RequestEncoding.h"
#include "libs/services/MonitorServiceTypes.h"

// Member types of the monitor and mobile request rows. A member's type carries its presence rule:
// an optional is left out when empty, a value "…ByDefault" or "…OrNone"/"…OrNull" is left out while
// it holds its default, everything else is always written.
namespace orvane::remote::groupm {

using request::OmittedAtDefault;

// A flag the server assumes when the member is missing.
template<bool Default>
struct FlagWithDefault : OmittedAtDefault<bool>
{
    FlagWithDefault()
        : OmittedAtDefault<bool>(Default)
    {
    }
    using OmittedAtDefault<bool>::operator=;
};

using Context = common::CallerContext;
using DataSetPtr = std::shared_ptr<common::DataSet>;
using IntList = QList<int>;
using IntSet = QSet<int>;
using OptInt = std::experimental::optional<int>;
using OptBool = std::experimental::optional<bool>;
using OptText = std::experimental::optional<QString>;
using OptDateTime = std::experimental::optional<QDateTime>;
using OptLimit = common::OptionalLimit;
using OptDirection = std::experimental::optional<db::DoorReaderRelationDirection>;
using EventCodeList = QList<db::EventCode>;
using CardFunctionList = QList<db::CardTypeFunction>;
using Formats = common::ExportFormats;
using Theme = common::XlsxExportTheme;
using TrueByDefault = FlagWithDefault<true>;
using FalseByDefault = FlagWithDefault<false>;
using IdsOrNone = OmittedAtDefault<QList<int>>;
using DateTimeOrNull = OmittedAtDefault<QDateTime>;
using EventListOrder = OmittedAtDefault<QList<db::EventQuery::getProjectionForEventListOrdering>>;
using PersonLocationOrder = OmittedAtDefault<QList<db::UserQuery::getProjectionForPersonLocationOrdering>>;
using TruckEventsOrder = OmittedAtDefault<QList<db::EventQuery::getProjectionForTruckEventsOrdering>>;
using UploadCallbackOrNull = OmittedAtDefault<std::shared_ptr<common::Callback<common::UploadRequestResult>>>;
using LprCallback = common::LprCallback;

} // namespace orvane::remote::groupm
