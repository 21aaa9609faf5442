#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One certificate type the certificate filter offers.
struct WebCertificateFilterCertificateTypes
{
    int id_ = 0;
    QString certificateType_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, certificateType_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WebCertificateFilterCertificateTypes)
