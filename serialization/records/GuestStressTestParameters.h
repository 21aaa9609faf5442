#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The parameters of the guest stress test. "deleteGuets" is the server's spelling.
struct GuestStressTestParameters
{
    int guestsToCreate_ = 0;
    GuestStressTestUploadConfig uploadConfig_{};
    bool createCards_ = false;
    bool deleteGuets_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, guestsToCreate_),
            ORVANE_FIELD(Archive, uploadConfig_),
            ORVANE_FIELD(Archive, createCards_),
            ORVANE_FIELD(Archive, deleteGuets_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::GuestStressTestParameters)
