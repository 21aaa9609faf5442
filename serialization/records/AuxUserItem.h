#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A user that rows of the vehicle activity refer to: shown by name even when deleted.
struct AuxUserItem
{
    int id = -1;
    QString name = QStringLiteral("none");
    bool isDeleted = false;
    bool isGuest = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id),
            ORVANE_FIELD(Archive, name),
            ORVANE_FIELD(Archive, isDeleted),
            ORVANE_FIELD(Archive, isGuest),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AuxUserItem)
