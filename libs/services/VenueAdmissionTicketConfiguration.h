#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A kind of ticket that the venue-admission web service can publish.
struct VenueAdmissionTicketConfiguration
{
    int id = 0;
    QString name;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, id), ORVANE_FIELD(Archive, name)});
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::VenueAdmissionTicketConfiguration)
