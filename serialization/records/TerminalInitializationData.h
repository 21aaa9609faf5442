#pragma once

#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The reply to a worktime terminal's login. Both texts are secrets for log lines.
struct TerminalInitializationData
{
    QString passwordHash_;
    QDateTime time_;
    QString authToken_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, passwordHash_),
            ORVANE_FIELD(Archive, time_),
            ORVANE_FIELD(Archive, authToken_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalInitializationData)
