#pragma once

#include "serialization/records/AssignmentNormalWorkTimeline.h"
#include "serialization/values/FieldTable.h"

#include <QMap>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// A worktime shift as the planner uses it, with its normal work span per day key.
struct AssignmentWorktimeShift
{
    int id_ = 0;
    QString name_;
    QString code_;
    int dayMask_ = 0;
    int profileId_ = 0;
    int color_ = 0;
    QMap<int, AssignmentNormalWorkTimeline> normalWorkTimelineByDay_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, code_),
            ORVANE_FIELD(Archive, dayMask_),
            ORVANE_FIELD(Archive, profileId_),
            ORVANE_FIELD(Archive, color_),
            ORVANE_FIELD(Archive, normalWorkTimelineByDay_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentWorktimeShift)
