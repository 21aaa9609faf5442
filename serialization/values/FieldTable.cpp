#include "serialization/values/FieldTable.h"

#include <cstring>

namespace orvane::serialization {

std::string wireName(const char* memberName)
{
    std::string name(memberName);
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

void readFieldTable(cereal::JSONInputArchive& ar, const FieldTable<cereal::JSONInputArchive>& table)
{
    for (const auto& entry : table)
        entry.function(ar, entry.name.c_str(), SerializationStage::Prepare);
    while (const char* member = ar.getNodeName()) {
        const FieldEntry<cereal::JSONInputArchive>* match = nullptr;
        for (const auto& entry : table) {
            if (std::strcmp(entry.name.c_str(), member) == 0) {
                match = &entry;
                break;
            }
        }
        if (match)
            match->function(ar, member, SerializationStage::Process);
        else
            sqnd::serialization::skipValue(ar);
    }
    if (table.empty())
        return;
    for (const auto& entry : table)
        entry.function(ar, entry.name.c_str(), SerializationStage::PostProcess);
    for (const auto& entry : table)
        entry.function(ar, entry.name.c_str(), SerializationStage::Finish);
}

void writeFieldTable(cereal::JSONOutputArchive& ar, const FieldTable<cereal::JSONOutputArchive>& table)
{
    if (table.empty())
        return;
    for (auto stage : {SerializationStage::Prepare, SerializationStage::Process, SerializationStage::PostProcess,
                       SerializationStage::Finish}) {
        for (const auto& entry : table)
            entry.function(ar, entry.name.c_str(), stage);
    }
}

} // namespace orvane::serialization
