#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The data a client receives first: the latest schema as XML.
struct InitialClientData
{
    QString latestSchemaXml_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, latestSchemaXml_)});
    }

    bool operator==(const InitialClientData& other) const { return latestSchemaXml_ == other.latestSchemaXml_; }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::InitialClientData)
