#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// One version's entry in the release notes; the server names its members capitalised.
struct ReleaseNote
{
    QString Version_;
    int Order_ = 0;
    QString Content_;
    QDate ReleaseDate_;
    bool HasNewAcuFirmware_ = false;
    bool HasNewTerminalFirmware_ = false;
    bool AffectsWorktimeManagement_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, Version_),
            ORVANE_FIELD(Archive, Order_),
            ORVANE_FIELD(Archive, Content_),
            ORVANE_FIELD(Archive, ReleaseDate_),
            ORVANE_FIELD(Archive, HasNewAcuFirmware_),
            ORVANE_FIELD(Archive, HasNewTerminalFirmware_),
            ORVANE_FIELD(Archive, AffectsWorktimeManagement_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ReleaseNote)
