#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The figures of one break time in a user's aggregated worktime, in minutes.
struct BreaktimeData
{
    int breaktimeId_ = 0;
    int breaktime_ = 0;
    bool isPaidBreak_ = false;
    int paidBreaktime_ = 0;
    int unauthorizedBreaktime_ = 0;
    int authorizedBreaktime_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, breaktimeId_),
            ORVANE_FIELD(Archive, breaktime_),
            ORVANE_FIELD(Archive, isPaidBreak_),
            ORVANE_FIELD(Archive, paidBreaktime_),
            ORVANE_FIELD(Archive, unauthorizedBreaktime_),
            ORVANE_FIELD(Archive, authorizedBreaktime_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::BreaktimeData)
