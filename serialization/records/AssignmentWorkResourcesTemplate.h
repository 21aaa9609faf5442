#pragma once

#include "serialization/records/AssignmentTimelineValue.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// A requirement template with its upper and lower timelines.
struct AssignmentWorkResourcesTemplate
{
    int id_ = 0;
    QString name_;
    int color_ = 0;
    bool isCustom_ = false;
    QList<AssignmentTimelineValue> maximum_;
    QList<AssignmentTimelineValue> minimum_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, color_),
            ORVANE_FIELD(Archive, isCustom_),
            ORVANE_FIELD(Archive, maximum_),
            ORVANE_FIELD(Archive, minimum_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentWorkResourcesTemplate)
