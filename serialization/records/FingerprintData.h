#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QMetaType>

namespace orvane::common {

// A fingerprint read for enrolment, with the result of the reading; the template travels as Base64.
struct FingerprintData
{
    FingerprintResult result_{};
    QByteArray data_;
    int userId_ = 0;
    int fingerNum_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, result_),
            ORVANE_FIELD(Archive, data_),
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, fingerNum_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FingerprintData)
