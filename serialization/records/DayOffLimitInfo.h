#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMap>
#include <QMetaType>

namespace orvane::common {

// How the days off being registered for a user stand against the limit of their day-off type.
struct DayOffLimitInfo
{
    int userId_ = 0;
    int dayOffTypeId_ = 0;
    int year_ = 0;
    bool isHourBased_ = false;
    bool isUnlimited_ = false;
    bool exceedsLimit_ = false;
    bool violatesContinousLimit_ = false;
    int limit_ = 0;
    int used_ = 0;
    int registering_ = 0;
    int available_ = 0;
    int daysUsed_ = 0;
    QMap<QDate, int> affectedDays_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, dayOffTypeId_),
            ORVANE_FIELD(Archive, year_),
            ORVANE_FIELD(Archive, isHourBased_),
            ORVANE_FIELD(Archive, isUnlimited_),
            ORVANE_FIELD(Archive, exceedsLimit_),
            ORVANE_FIELD(Archive, violatesContinousLimit_),
            ORVANE_FIELD(Archive, limit_),
            ORVANE_FIELD(Archive, used_),
            ORVANE_FIELD(Archive, registering_),
            ORVANE_FIELD(Archive, available_),
            ORVANE_FIELD(Archive, daysUsed_),
            ORVANE_FIELD(Archive, affectedDays_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DayOffLimitInfo)
