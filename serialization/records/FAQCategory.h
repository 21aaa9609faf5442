#pragma once

#include "serialization/records/FAQItem.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// A named group of help questions.
struct FAQCategory
{
    QString name;
    QList<FAQItem> items;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, name), ORVANE_FIELD(Archive, items)});
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FAQCategory)
