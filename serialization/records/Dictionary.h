#pragma once

#include "serialization/records/Translation.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The translations of one culture, stamped with a version.
struct Dictionary
{
    QString cultureName;
    QDateTime version;
    QList<Translation> translations;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, cultureName),
            ORVANE_FIELD(Archive, version),
            ORVANE_FIELD(Archive, translations),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::Dictionary)
