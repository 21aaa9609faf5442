#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One help question with its answer.
struct FAQItem
{
    QString question;
    QString answer;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, question), ORVANE_FIELD(Archive, answer)});
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FAQItem)
