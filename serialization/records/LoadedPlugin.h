#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A plug-in the server has loaded.
struct LoadedPlugin
{
    QString id_;
    QString name_;
    QString version_;
    QString buildNumber_;
    QString description_;
    QString tranContext_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, version_),
            ORVANE_FIELD(Archive, buildNumber_),
            ORVANE_FIELD(Archive, description_),
            ORVANE_FIELD(Archive, tranContext_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LoadedPlugin)
