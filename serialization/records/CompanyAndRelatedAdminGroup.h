#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A company an administrator may work in, with his administrator group there.
struct CompanyAndRelatedAdminGroup
{
    int companyId_ = 0;
    QString companyName_;
    int adminGroupId_ = 0;
    QString adminGroupName_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, companyId_),
            ORVANE_FIELD(Archive, companyName_),
            ORVANE_FIELD(Archive, adminGroupId_),
            ORVANE_FIELD(Archive, adminGroupName_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::CompanyAndRelatedAdminGroup)
