#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One language the server supports, with its names.
struct Culture
{
    QString cultureName;
    QString displayName;
    QString localName;
    QString isoValue;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, cultureName),
            ORVANE_FIELD(Archive, displayName),
            ORVANE_FIELD(Archive, localName),
            ORVANE_FIELD(Archive, isoValue),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::Culture)
