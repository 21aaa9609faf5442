#pragma once

#include "libs/common/DeviceEnums.h"
#include "remote/core/RequestTypes.h"
#include "libs/services/SettingsServiceTypes.h"
#include "serialization/values/DataSetSerialization.h"

#include <QHostAddress>
#include <QStringList>

#include <memory>
#include <type_traits>

// Member types of the settings request rows. A member's type carries its presence rule: an optional
// is left out when empty, a "…ByDefault" flag and a "…OrNone" callback while they hold their
// default, everything else is always written. Arguments whose JSON form is a text (addresses,
// setting keys, filter and preference kinds) become that text when the row is filled (toWire).
namespace orvane::remote::groups {

using request::OmittedAtDefault;
using request::Quiet;

// A flag the server assumes false when the member is missing.
struct FalseByDefault : OmittedAtDefault<bool>
{
    FalseByDefault()
        : OmittedAtDefault<bool>(false)
    {
    }
    using OmittedAtDefault<bool>::operator=;
};

// An entity written by value: its own members as one object.
template<class E>
struct EntityValue
{
    std::shared_ptr<E> entity = std::make_shared<E>();

    EntityValue& operator=(const E& value)
    {
        entity = std::make_shared<E>(value);
        return *this;
    }

    void serialize(cereal::JSONOutputArchive& ar) const { serialization::saveEntityMembers(ar, *entity); }
    // Requests are only written.
    void serialize(cereal::JSONInputArchive&) {}
};

using request::Context;
using request::DataSetPtr;
using request::IntList;
using request::OptInt;
using request::OptText;
using OptPort = std::experimental::optional<unsigned short>;
using AddressText = QString;
using KindText = QString;
using KeyTexts = QStringList;
using AcuList = QList<common::ACUDiscoveryResponse>;
using Acu = common::ACUDiscoveryResponse;
using Formats = common::ExportFormats;
using Theme = common::XlsxExportTheme;
using Recipient = common::EmailRecipient;
using Message = common::EmailMessage;
using Connection = common::SMTPConnection;
using FolderChanges = common::FolderChanges;
using SettingsValues = common::SettingsValues;
using EntityIdsByType = common::EntityIdsByType;
using AdminIdsByCompany = common::AdminIdsByCompany;
using FirmwareCallbackOrNone = OmittedAtDefault<common::FirmwareCallback>;
using UploadDoneCallback = common::UploadDoneCallback;
using PreferenceCallback = common::PreferenceCallback;
using SavedFilterCallback = common::SavedFilterCallback;
using FilterPtr = std::shared_ptr<db::SavedFilter>;
using FormatsEntity = db::ImportExportFormats;
using DashboardValue = EntityValue<db::DashboardSettings>;

// An argument in the form its row member holds.
template<class T>
T toWire(T value)
{
    return value;
}
inline QString toWire(const QHostAddress& address)
{
    return address.toString(); // the empty text for a null address
}
inline QString toWire(db::ViewPreferencePreferenceType kind)
{
    return db::toString(kind);
}
inline OptText toWire(const common::OptionalFilterType& kind)
{
    return kind ? OptText(db::toString(*kind)) : OptText();
}
inline QStringList toWire(const common::SettingsKeys& keys)
{
    QStringList texts;
    for (const db::SettingsDataKey key : keys)
        texts.append(db::toString(key));
    return texts;
}
inline OptPort toWire(const common::OptionalPort& port)
{
    return port ? OptPort(*port) : OptPort();
}

} // namespace orvane::remote::groups
