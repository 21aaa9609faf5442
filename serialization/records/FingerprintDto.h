#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A fingerprint template stored for a worktime terminal; the template travels as plain text.
struct FingerprintDto
{
    int id_ = 0;
    int userId_ = 0;
    int number_ = 0;
    int fingerIndex_ = 0;
    QString data_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, number_),
            ORVANE_FIELD(Archive, fingerIndex_),
            ORVANE_FIELD(Archive, data_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FingerprintDto)
