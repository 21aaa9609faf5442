#include "remote/small/EntitySignalPayloads.h"

#include "libs/serialization/PolymorphicPointer.h"

#include <QMultiMap>

namespace orvane::remote::small::payload_detail {

template<class Type, class Ids, class ToType>
QMap<Type, Ids> readIdsByTypeName(cereal::JSONInputArchive& ar, ToType toType)
{
    QMultiMap<Type, Ids> map;
    ar.startNode();
    while (const char* member = ar.getNodeName()) {
        const QString name = QString::fromUtf8(member);
        Ids ids;
        serialization::readValue(ar, ids);
        map.insert(toType(name), ids);
    }
    ar.finishNode();
    return std::move(map);
}

void readPayload(cereal::JSONInputArchive& ar, EntityIdsByType& value)
{
    value = readIdsByTypeName<db::EntityType, QList<int>>(ar, &db::stringToEntityType);
}

void readPayload(cereal::JSONInputArchive& ar, RelationIdsByType& value)
{
    value = readIdsByTypeName<db::RelationType, QList<QPair<int, int>>>(ar, &db::stringToRelationType);
}

void readPayload(cereal::JSONInputArchive& ar, EntitiesPayload& value)
{
    EntitiesPayload read;
    ar.startNode();
    ar.setNextName("first");
    serialization::readValue(ar, read.first);
    ar.setNextName("second");
    ar.startNode();
    cereal::size_type size = 0;
    ar.loadSize(size);
    for (cereal::size_type i = 0; i < size; ++i) {
        ar.startNode();
        read.second.append(sqnd::serialization::loadPolymorphicPointer<db::Entity>(ar));
        ar.finishNode();
    }
    ar.finishNode();
    ar.finishNode();
    value = read;
}

void readPayload(cereal::JSONInputArchive& ar, RelationsPayload& value)
{
    RelationsPayload read;
    ar.startNode();
    ar.setNextName("first");
    serialization::readValue(ar, read.first);
    ar.setNextName("second");
    ar.startNode();
    cereal::size_type size = 0;
    ar.loadSize(size);
    for (cereal::size_type i = 0; i < size; ++i) {
        common::RelationWithKeys relation;
        ar.startNode();
        relation.load(ar);
        ar.finishNode();
        read.second.append(relation);
    }
    ar.finishNode();
    ar.finishNode();
    value = read;
}

} // namespace orvane::remote::small::payload_detail
