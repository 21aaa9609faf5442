#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The numbers of records one data-handling run deleted or marked for deletion.
struct DataHandlingResult
{
    int userCount_ = 0;
    int guestCount_ = 0;
    int eventCount_ = 0;
    int uploadLogCount_ = 0;
    int worktimeCacheEntryCount_ = 0;
    int automatedReportLogCount_ = 0;
    int emailLogCount_ = 0;
    int vehicleCount_ = 0;
    int vehicleHistoryCount_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userCount_),
            ORVANE_FIELD(Archive, guestCount_),
            ORVANE_FIELD(Archive, eventCount_),
            ORVANE_FIELD(Archive, uploadLogCount_),
            ORVANE_FIELD(Archive, worktimeCacheEntryCount_),
            ORVANE_FIELD(Archive, automatedReportLogCount_),
            ORVANE_FIELD(Archive, emailLogCount_),
            ORVANE_FIELD(Archive, vehicleCount_),
            ORVANE_FIELD(Archive, vehicleHistoryCount_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DataHandlingResult)
