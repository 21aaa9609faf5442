#pragma once

#include "libs/entity/EntityType.h"
#include "serialization/records/CustomField.h"
#include "serialization/records/EntityTypeText.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One access privilege of the access map: who (subject) may pass where (location) and when.
struct AccessMapPrivilegeRow
{
    int privilegeId_ = 0;
    int subjectEntityId_ = 0;
    db::EntityType subjectEntityType_ = db::EntityType(0);
    int locationEntityId_ = 0;
    db::EntityType locationEntityType_ = db::EntityType(0);
    int timeProfileId_ = 0;
    int timeProfileColor_ = 0;
    QString timeProfileNamee_; // the server's member name has the doubled e

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, privilegeId_),
            ORVANE_FIELD(Archive, subjectEntityId_),
            ORVANE_CUSTOM_FIELD(Archive, subjectEntityType_, &serialization::saveEntityTypeText,
                                &serialization::loadEntityTypeText),
            ORVANE_FIELD(Archive, locationEntityId_),
            ORVANE_CUSTOM_FIELD(Archive, locationEntityType_, &serialization::saveEntityTypeText,
                                &serialization::loadEntityTypeText),
            ORVANE_FIELD(Archive, timeProfileId_),
            ORVANE_FIELD(Archive, timeProfileColor_),
            ORVANE_FIELD(Archive, timeProfileNamee_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AccessMapPrivilegeRow)
