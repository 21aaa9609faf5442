#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The settings of the outgoing mail server. The password travels in clear inside the request
// body, so a log line must never show this record unredacted.
struct SMTPConnection
{
    QString host_;
    int port_ = 0;
    SMTPEncryptionType encryptionType_{};
    SMTPSSLTolerance sslTolerance_{};
    QString username_;
    QString password_;
    QString senderAddress_;
    QString senderName_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, host_),
            ORVANE_FIELD(Archive, port_),
            ORVANE_FIELD(Archive, encryptionType_),
            ORVANE_FIELD(Archive, sslTolerance_),
            ORVANE_FIELD(Archive, username_),
            ORVANE_FIELD(Archive, password_),
            ORVANE_FIELD(Archive, senderAddress_),
            ORVANE_FIELD(Archive, senderName_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::SMTPConnection)
