#pragma once

#include "libs/common/DataSet.h"
#include "serialization/records/AccessMapPrivilegeRow.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>

namespace orvane::common {

// The access map page's data: the entities, their privileges as rows and the two fixed profiles.
struct AccessMapResult
{
    int neverProfileId_ = 0;
    int neverProfileColor_ = 0;
    QString neverProfileName_;
    int alwaysProfileId_ = 0;
    std::shared_ptr<DataSet> dataSet_;
    QVector<AccessMapPrivilegeRow> projection_;

    std::shared_ptr<DataSet> dataSet() const { return dataSet_; }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, neverProfileId_),
            ORVANE_FIELD(Archive, neverProfileColor_),
            ORVANE_FIELD(Archive, neverProfileName_),
            ORVANE_FIELD(Archive, alwaysProfileId_),
            ORVANE_FIELD(Archive, dataSet_),
            ORVANE_FIELD(Archive, projection_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AccessMapResult)
