#pragma once

#include "serialization/records/AssignmentOverrideTemplateRelation.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// A work role with its default template per kind of day and its dated overrides.
// "defauletTemplateMap" is the server's spelling and is kept.
struct AssignmentsWorkRole
{
    int id_ = 0;
    QString name_;
    int color_ = 0;
    QMap<int, int> defauletTemplateMap_;
    QList<AssignmentOverrideTemplateRelation> overrideTemplates_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, color_),
            ORVANE_FIELD(Archive, defauletTemplateMap_),
            ORVANE_FIELD(Archive, overrideTemplates_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentsWorkRole)
