#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The outcome of the worktime calculation of one day of one user.
struct WorktimeMeta
{
    bool successful_ = false;
    QString errorMessage_;
    QString pipelineStep_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, successful_),
            ORVANE_FIELD(Archive, errorMessage_),
            ORVANE_FIELD(Archive, pipelineStep_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WorktimeMeta)
