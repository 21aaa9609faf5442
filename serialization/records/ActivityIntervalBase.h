#pragma once

#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One activity interval of a user's working day: its span, category, activity code,
// where it was registered and how it counts.
struct ActivityIntervalBase
{
    QDateTime start_;
    QDateTime end_;
    db::ActivityCategory category_{};
    int customColor_ = 0;
    int activityCode_ = 0;
    int activityCodeId_ = 0;
    bool isDefaultActivityCode_ = false;
    int originalActivityCode_ = 0;
    int originalActivityCodeId_ = 0;
    std::experimental::optional<int> invalidCode_;
    int overtimeId_ = 0;
    int customActivityId_ = 0;
    int readerId_ = 0;
    QString readerName_;
    int terminalId_ = 0;
    QString terminalName_;
    bool isPaid_ = false;
    bool isHidden_ = false;
    bool isCustomActivity_ = false;
    QString message_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, start_),
            ORVANE_FIELD(Archive, end_),
            ORVANE_FIELD(Archive, category_),
            ORVANE_FIELD(Archive, customColor_),
            ORVANE_FIELD(Archive, activityCode_),
            ORVANE_FIELD(Archive, activityCodeId_),
            ORVANE_FIELD(Archive, isDefaultActivityCode_),
            ORVANE_FIELD(Archive, originalActivityCode_),
            ORVANE_FIELD(Archive, originalActivityCodeId_),
            ORVANE_FIELD(Archive, invalidCode_),
            ORVANE_FIELD(Archive, overtimeId_),
            ORVANE_FIELD(Archive, customActivityId_),
            ORVANE_FIELD(Archive, readerId_),
            ORVANE_FIELD(Archive, readerName_),
            ORVANE_FIELD(Archive, terminalId_),
            ORVANE_FIELD(Archive, terminalName_),
            ORVANE_FIELD(Archive, isPaid_),
            ORVANE_FIELD(Archive, isHidden_),
            ORVANE_FIELD(Archive, isCustomActivity_),
            ORVANE_FIELD(Archive, message_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ActivityIntervalBase)
