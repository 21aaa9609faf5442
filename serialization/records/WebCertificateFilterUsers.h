#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One user the certificate filter offers.
struct WebCertificateFilterUsers
{
    int id_ = 0;
    QString name_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WebCertificateFilterUsers)
