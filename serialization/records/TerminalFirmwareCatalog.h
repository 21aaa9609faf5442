#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace orvane::common {

// The description of a terminal firmware update that is fetched slice by slice.
struct TerminalFirmwareCatalog
{
    QString version_;
    QStringList terminalChecksumList_;
    int terminalLength_ = 0;
    QStringList extensionChecksumList_;
    int extensionLength_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, version_),
            ORVANE_FIELD(Archive, terminalChecksumList_),
            ORVANE_FIELD(Archive, terminalLength_),
            ORVANE_FIELD(Archive, extensionChecksumList_),
            ORVANE_FIELD(Archive, extensionLength_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalFirmwareCatalog)
