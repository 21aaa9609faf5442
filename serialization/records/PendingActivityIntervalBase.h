#pragma once

#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

namespace orvane::common {

// A requested, not yet accepted, new activity interval of a user, or the deletion of one.
struct PendingActivityIntervalBase
{
    PendingEditType editType_{};
    QDate date_;
    QDateTime start_;
    QDateTime end_;
    db::CustomActivityKind kind_{};
    int activityCodeId_ = 0;
    int overtimeTypeId_ = 0;
    db::ActivityCategory category_{};
    QDateTime lastModified;
    int customActivityId_ = 0;
    int deletedId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, editType_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, start_),
            ORVANE_FIELD(Archive, end_),
            ORVANE_FIELD(Archive, kind_),
            ORVANE_FIELD(Archive, activityCodeId_),
            ORVANE_FIELD(Archive, overtimeTypeId_),
            ORVANE_FIELD(Archive, category_),
            ORVANE_FIELD(Archive, lastModified),
            ORVANE_FIELD(Archive, customActivityId_),
            ORVANE_FIELD(Archive, deletedId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PendingActivityIntervalBase)
