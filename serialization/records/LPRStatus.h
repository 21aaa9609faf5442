#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The connection state of a licence-plate camera.
struct LPRStatus
{
    bool isControlSocketOk_ = false;
    bool isDataSocketOk_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, isControlSocketOk_),
            ORVANE_FIELD(Archive, isDataSocketOk_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LPRStatus)
