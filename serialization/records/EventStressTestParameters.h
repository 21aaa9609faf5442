#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The parameters of the event stress test of one controller.
struct EventStressTestParameters
{
    int acuId_ = 0;
    EventTestMode eventTestMode_{};
    EventTestPushMode eventTestPushMode_{};
    int eventCount_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, acuId_),
            ORVANE_FIELD(Archive, eventTestMode_),
            ORVANE_FIELD(Archive, eventTestPushMode_),
            ORVANE_FIELD(Archive, eventCount_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EventStressTestParameters)
