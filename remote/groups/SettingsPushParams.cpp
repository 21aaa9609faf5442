#include "remote/groups/SettingsPushParams.h"

namespace orvane::remote::groups {

namespace {

// {"first": kind text, "second": [filters]}: both members are required, as in every pair.
struct FiltersWithTypeWire
{
    common::FiltersWithType value{};

    void serialize(cereal::JSONInputArchive& ar)
    {
        QString kind;
        ar.setNextName("first");
        serialization::readValue(ar, kind);
        ar.setNextName("second");
        serialization::readValue(ar, value.second);
        value.first = db::stringToSavedFilterFilterType(kind);
    }
};

} // namespace

void ValueChangedParams::serialize(cereal::JSONInputArchive& ar)
{
    std::experimental::optional<QString> keyText;
    serialization::runFieldTable(ar, {serialization::makeField<cereal::JSONInputArchive>("key", keyText),
                                      ORVANE_FIELD(cereal::JSONInputArchive, value)});
    if (keyText)
        key = db::stringToSettingsDataKey(*keyText);
}

void FiltersWithTypeMessage::serialize(cereal::JSONInputArchive& ar)
{
    FiltersWithTypeWire wire;
    serialization::runFieldTable(ar, {ORVANE_FIELD(cereal::JSONInputArchive, signalName),
                                      serialization::makeField<cereal::JSONInputArchive>("params", wire),
                                      ORVANE_FIELD(cereal::JSONInputArchive, typeInfo)});
    params = wire.value;
}

} // namespace orvane::remote::groups
