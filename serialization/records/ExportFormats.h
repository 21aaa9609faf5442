#pragma once

#include "serialization/values/FieldTable.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace orvane::common {

// How the server lays out an exported or imported file. Declared in the library's order; the
// table gives the order the server reads.
struct ExportFormats
{
    QString dateTimeFormat_;
    int cardNumberFormat_ = 0;
    QString decimalPoint_;
    QString separator_;
    QString nameFormat_;
    QString language_;
    bool isSinglePage_ = false;
    bool hideEmptyLines_ = false;
    bool applyHeaderStyle_ = false;
    bool omitHeader_ = false;
    QMap<QString, QVariant> userData_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, dateTimeFormat_),
            ORVANE_FIELD(Archive, cardNumberFormat_),
            ORVANE_FIELD(Archive, decimalPoint_),
            ORVANE_FIELD(Archive, separator_),
            ORVANE_FIELD(Archive, nameFormat_),
            ORVANE_FIELD(Archive, language_),
            ORVANE_FIELD(Archive, userData_),
            ORVANE_FIELD(Archive, isSinglePage_),
            ORVANE_FIELD(Archive, omitHeader_),
            ORVANE_FIELD(Archive, applyHeaderStyle_),
            ORVANE_FIELD(Archive, hideEmptyLines_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ExportFormats)
