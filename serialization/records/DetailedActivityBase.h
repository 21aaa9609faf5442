#pragma once

#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One registered activity of a user: an attendance event with its code, reader or terminal.
struct DetailedActivityBase
{
    QDateTime timestamp_;
    int activityCode_ = 0;
    int activityCodeId_ = 0;
    bool isDefaultActivityCode_ = false;
    int originalActivityCode_ = 0;
    int originalActivityCodeId_ = 0;
    db::ActivityCategory activityCategory_{};
    int activityColor_ = 0;
    QString readerName_;
    int readerId_ = 0;
    QString terminalName_;
    int terminalId_ = 0;
    int overtimeId_ = 0;
    QString activityMessage_;
    int customActivityId_ = 0;
    bool isHidden_ = false;
    std::experimental::optional<int> invalidCode_;
    bool isPaid_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, timestamp_),
            ORVANE_FIELD(Archive, activityCode_),
            ORVANE_FIELD(Archive, activityCodeId_),
            ORVANE_FIELD(Archive, isDefaultActivityCode_),
            ORVANE_FIELD(Archive, originalActivityCode_),
            ORVANE_FIELD(Archive, originalActivityCodeId_),
            ORVANE_FIELD(Archive, activityCategory_),
            ORVANE_FIELD(Archive, activityColor_),
            ORVANE_FIELD(Archive, readerName_),
            ORVANE_FIELD(Archive, readerId_),
            ORVANE_FIELD(Archive, terminalName_),
            ORVANE_FIELD(Archive, terminalId_),
            ORVANE_FIELD(Archive, overtimeId_),
            ORVANE_FIELD(Archive, activityMessage_),
            ORVANE_FIELD(Archive, customActivityId_),
            ORVANE_FIELD(Archive, isHidden_),
            ORVANE_FIELD(Archive, invalidCode_),
            ORVANE_FIELD(Archive, isPaid_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DetailedActivityBase)
