#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace orvane::common {

// One translated text and the contexts it applies to.
struct Translation
{
    QString originalText;
    QString localizedText;
    QStringList contextFilters;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, originalText),
            ORVANE_FIELD(Archive, localizedText),
            ORVANE_FIELD(Archive, contextFilters),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::Translation)
