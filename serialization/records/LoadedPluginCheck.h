#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A loaded server plug-in as announced for the compatibility check of the login.
struct LoadedPluginCheck
{
    QString id_;
    QString displayName_;
    bool isServerSideOnly_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, displayName_),
            ORVANE_FIELD(Archive, isServerSideOnly_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LoadedPluginCheck)
