#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

namespace orvane::common {

// The row or column headers of the access map that an export keeps: id and title, in screen order.
struct AccessMapHeaders
{
    QVector<QPair<int, QString>> headers_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, headers_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AccessMapHeaders)
