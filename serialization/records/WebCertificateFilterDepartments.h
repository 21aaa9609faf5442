#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One department the certificate filter offers.
struct WebCertificateFilterDepartments
{
    int id_ = 0;
    QString departmentName_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, departmentName_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WebCertificateFilterDepartments)
