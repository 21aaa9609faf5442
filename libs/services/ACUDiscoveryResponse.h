#pragma once

#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QHostAddress>
#include <QMetaType>
#include <QString>

#include <type_traits>

namespace orvane::common {

// One controller found on the network by a discovery run; sent back as is to register or replace.
// Addresses travel as their text, the protocol as its number, the narrow numbers as integers that
// must fit their width.
struct ACUDiscoveryResponse
{
    QString serial_;
    QString macAddress_;
    quint8 groupCode_ = 0;
    QHostAddress ipAddress_;
    QHostAddress netMask_;
    QHostAddress gateway_;
    quint16 udpPort_ = 0;
    quint16 tcpPort_ = 0;
    QString firmwareVersion_;
    QString hardwareVersion_;
    db::ACUProtocol acuProtocol_{};
    QHostAddress localIpAddress_;
    QString name_;
    quint8 psuType_ = 0;
    quint8 extType_ = 0;
    QString customHost_;
    quint8 firmwareCustomization_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        QString ipAddress = ipAddress_.toString();
        QString netMask = netMask_.toString();
        QString gateway = gateway_.toString();
        QString localIpAddress = localIpAddress_.toString();
        unsigned groupCode = groupCode_;
        unsigned psuType = psuType_;
        unsigned extType = extType_;
        unsigned firmwareCustomization = firmwareCustomization_;
        using serialization::makeField;
        serialization::runFieldTable(
            ar, {ORVANE_FIELD(Archive, serial_), ORVANE_FIELD(Archive, macAddress_),
                 makeField<Archive>("groupCode", groupCode), makeField<Archive>("ipAddress", ipAddress),
                 makeField<Archive>("netMask", netMask), makeField<Archive>("gateway", gateway),
                 ORVANE_FIELD(Archive, udpPort_), ORVANE_FIELD(Archive, tcpPort_),
                 ORVANE_FIELD(Archive, firmwareVersion_), ORVANE_FIELD(Archive, hardwareVersion_),
                 ORVANE_FIELD(Archive, acuProtocol_), makeField<Archive>("localIpAddress", localIpAddress),
                 ORVANE_FIELD(Archive, name_), makeField<Archive>("psuType", psuType),
                 makeField<Archive>("extType", extType), ORVANE_FIELD(Archive, customHost_),
                 makeField<Archive>("firmwareCustomization", firmwareCustomization)});
        if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
            ipAddress_ = QHostAddress(ipAddress);
            netMask_ = QHostAddress(netMask);
            gateway_ = QHostAddress(gateway);
            localIpAddress_ = QHostAddress(localIpAddress);
            groupCode_ = narrow(groupCode, "groupCode");
            psuType_ = narrow(psuType, "psuType");
            extType_ = narrow(extType, "extType");
            firmwareCustomization_ = narrow(firmwareCustomization, "firmwareCustomization");
        }
    }

private:
    // A number that does not fit its 8 bits makes the record unreadable rather than another value.
    static quint8 narrow(unsigned value, const char* member);
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ACUDiscoveryResponse)
