#pragma once

#include "serialization/values/FieldTable.h"

#include <QDateTime>

#include <memory>

namespace orvane::common {

// Content as a full state or as the changes since a version the client holds.
template<class T>
struct VersionedContent
{
    QDateTime version;
    std::shared_ptr<T> fullState;
    std::shared_ptr<T> added;
    std::shared_ptr<T> modified;
    std::shared_ptr<T> removed;

    // Reading only: the client never sends content.
    void serialize(cereal::JSONInputArchive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(cereal::JSONInputArchive, version),
            pointerField("fullState", fullState),
            pointerField("added", added),
            pointerField("modified", modified),
            pointerField("removed", removed),
        });
    }

private:
    static orvane::serialization::FieldEntry<cereal::JSONInputArchive> pointerField(const char* name,
                                                                                    std::shared_ptr<T>& member)
    {
        return {name, [&member](cereal::JSONInputArchive& ar, const char* memberName,
                                orvane::serialization::SerializationStage stage) {
                    if (stage != orvane::serialization::SerializationStage::Process)
                        return;
                    ar.setNextName(memberName);
                    ar.startNode();
                    member = loadPointer(ar, static_cast<T*>(nullptr));
                    ar.finishNode();
                }};
    }
};

} // namespace orvane::common
