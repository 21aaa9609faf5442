#pragma once

#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// One recognition of a licence-plate camera, with its pictures by file name.
struct LPRResult
{
    int lprId_ = 0;
    int lprChannel_ = 0;
    QString licensePlate_;
    QString filename_;
    QDateTime timestamp_;
    unsigned short sequence_ = 0;
    QMap<QString, QByteArray> pictureFiles_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, lprId_),
            ORVANE_FIELD(Archive, lprChannel_),
            ORVANE_FIELD(Archive, licensePlate_),
            ORVANE_FIELD(Archive, filename_),
            ORVANE_FIELD(Archive, timestamp_),
            ORVANE_FIELD(Archive, sequence_),
            ORVANE_FIELD(Archive, pictureFiles_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LPRResult)
