#pragma once

#include "serialization/records/WebCertificateFilterCertificateTypes.h"
#include "serialization/records/WebCertificateFilterDepartments.h"
#include "serialization/records/WebCertificateFilterUsers.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// The choices of the certificate filter of the personal web.
struct WebCertificateFilters
{
    QList<WebCertificateFilterUsers> users_;
    QList<WebCertificateFilterCertificateTypes> certificateTypes_;
    QList<WebCertificateFilterDepartments> departments_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, users_),
            ORVANE_FIELD(Archive, certificateTypes_),
            ORVANE_FIELD(Archive, departments_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WebCertificateFilters)
