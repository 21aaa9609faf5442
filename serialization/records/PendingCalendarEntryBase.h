#pragma once

#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityType.h"
#include "serialization/records/CustomField.h"
#include "serialization/records/EntityTypeText.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// A requested, not yet accepted, new calendar entry of a user, or the deletion of one.
struct PendingCalendarEntryBase
{
    PendingEditType editType_{};
    db::EntityType entryType_{};
    QDate date_;
    int userId_ = 0;
    int shiftId_ = 0;
    int dayOffId_ = 0;
    int entryId_ = 0;
    int deletedId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, editType_),
            ORVANE_CUSTOM_FIELD(Archive, entryType_, &serialization::saveEntityTypeText,
                                &serialization::loadEntityTypeText),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, shiftId_),
            ORVANE_FIELD(Archive, dayOffId_),
            ORVANE_FIELD(Archive, entryId_),
            ORVANE_FIELD(Archive, deletedId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PendingCalendarEntryBase)
