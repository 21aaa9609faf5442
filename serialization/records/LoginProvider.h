#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A login provider the server offers; "data" holds its settings as JSON text.
struct LoginProvider
{
    QString key_;
    bool supportsAdmins_ = false;
    bool supportsUsers_ = false;
    QString data_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, key_),
            ORVANE_FIELD(Archive, supportsAdmins_),
            ORVANE_FIELD(Archive, supportsUsers_),
            ORVANE_FIELD(Archive, data_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LoginProvider)
