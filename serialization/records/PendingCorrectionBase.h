#pragma once

#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

namespace orvane::common {

// A requested, not yet accepted, worktime correction of a user's day, or the deletion of one.
// "overimeTypeId" is the server's spelling and is kept.
struct PendingCorrectionBase
{
    PendingEditType editType_{};
    QDate date_;
    db::WorktimeCorrectionKind kind_{};
    int correctionValue_ = 0;
    QDateTime lastModified;
    int overimeTypeId_ = 0;
    int activityCodeId_ = 0;
    int correctionId_ = 0;
    int deletedId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, editType_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, kind_),
            ORVANE_FIELD(Archive, correctionValue_),
            ORVANE_FIELD(Archive, lastModified),
            ORVANE_FIELD(Archive, overimeTypeId_),
            ORVANE_FIELD(Archive, activityCodeId_),
            ORVANE_FIELD(Archive, correctionId_),
            ORVANE_FIELD(Archive, deletedId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PendingCorrectionBase)
