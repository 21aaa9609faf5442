#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The addressee of one e-mail.
struct EmailRecipient
{
    QString address;
    QString name;
    QString dearText;
    QString assessText;
    QString language;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, address), ORVANE_FIELD(Archive, name),
                                          ORVANE_FIELD(Archive, dearText), ORVANE_FIELD(Archive, assessText),
                                          ORVANE_FIELD(Archive, language)});
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EmailRecipient)
