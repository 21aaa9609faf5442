#pragma once

#include "remote/core/PushMessage.h"
#include "libs/services/SettingsServiceTypes.h"
#include "serialization/values/FieldTable.h"
#include "serialization/values/ValueIO.h"

#include <QString>
#include <QVariant>

#include <experimental/optional>

// The "params" records of the settings services' pushed signals and the callback payloads whose
// JSON form differs from their type. Members are matched by name; an absent one keeps its zero.
namespace orvane::remote::groups {

// "discoveryPercentChanged": {"percent": number}.
struct DiscoveryPercentParams
{
    double percent = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, percent)});
    }
};

// "acuDiscovered": {"response": controller}.
struct AcuDiscoveredParams
{
    common::ACUDiscoveryResponse response;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, response)});
    }
};

// "acuInitializationStatus", "acuFirmwareUpgradeStatus": {"acuId": n, "percent": number}.
struct AcuPercentParams
{
    int acuId = 0;
    double percent = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId), ORVANE_FIELD(Archive, percent)});
    }
};

// "acuInitializationEnded", "acuFirmwareUpgradeEnded": {"acuId": n, "success": b}.
struct AcuEndedParams
{
    int acuId = 0;
    bool success = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId), ORVANE_FIELD(Archive, success)});
    }
};

// "dateTimeSet", "passwordSet": {"acuId": n}.
struct AcuIdParams
{
    int acuId = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId)});
    }
};

// "valueChanged": {"key": key text, "value": variant}; a missing key is the key 0.
struct ValueChangedParams
{
    db::SettingsDataKey key{};
    QVariant value;

    void serialize(cereal::JSONInputArchive& ar);
};

// The saved-filter callback: {"signalName": token, "params": {"first": kind text, "second": [filters]}}.
struct FiltersWithTypeMessage
{
    QString signalName;
    common::FiltersWithType params{};
    std::experimental::optional<QString> typeInfo;

    void serialize(cereal::JSONInputArchive& ar);
};

} // namespace orvane::remote::groups
