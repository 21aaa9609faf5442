#include "serialization/values/DataSetSerialization.h"

#include "libs/serialization/PolymorphicPointer.h"
#include "libs/serialization/SkipValue.h"
#include "serialization/values/DataSetGroups.h"
#include "serialization/values/ScalarValues.h"
#include "serialization/values/ValueIO.h"
#include "serialization/values/VariantValues.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace orvane::serialization {

namespace dataset_detail {

void saveOwnMembers(cereal::JSONOutputArchive& ar, int id, const db::EntityFieldStore& fields)
{
    ar(cereal::make_nvp("id", id));
    ar.setNextName("fields");
    ar.startNode();
    saveVariantMap(ar, fields.fields());
    ar.finishNode();
}

void loadOwnMembers(cereal::JSONInputArchive& ar, int& id, db::EntityFieldStore& fields)
{
    while (const char* name = ar.getNodeName()) {
        if (std::strcmp(name, "id") == 0) {
            ar.loadValue(id);
        } else if (std::strcmp(name, "fields") == 0) {
            QMap<QString, QVariant> values;
            ar.startNode();
            loadVariantMap(ar, values);
            ar.finishNode();
            for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                fields.setField(it.key(), it.value());
        } else {
            sqnd::serialization::skipValue(ar);
        }
    }
}

// The base tags in the order their groups travel.
const QString* const changeKinds[] = {&common::DataSet::createdTag, &common::DataSet::updatedTag,
                                      &common::DataSet::deletedTag};

// One kind's groups as they travel: ids of entities and keys of relations, by type.
struct KindGroups
{
    QMap<db::EntityType, QList<int>> entities;
    QMap<db::RelationType, QList<QPair<int, int>>> relations;

    bool isEmpty() const { return entities.isEmpty() && relations.isEmpty(); }
};

template<class T>
void sortUnique(QList<T>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

QMap<QString, KindGroups> groupsOf(const common::DataSet& dataSet)
{
    QMap<QString, KindGroups> groups;
    for (const QString& tag : dataSet.getTags()) {
        const QString kind = common::DataSet::kindOf(tag);
        if (kind.isEmpty())
            throw cereal::Exception("The change-set group " + tag.toStdString() + " names no kind of change");
        KindGroups& group = groups[kind];
        // Empty pointers never joined the sets of their types: there is nothing to name.
        for (const auto& entity : dataSet.getEntityGroup(tag)) {
            if (entity)
                group.entities[entity->getType()].append(entity->getId());
        }
        for (const common::RelationWithKeys& record : dataSet.getRelationGroup(tag)) {
            if (record.relation)
                group.relations[record.relation->getType()].append(qMakePair(record.firstId, record.secondId));
        }
    }
    for (KindGroups& group : groups) {
        for (auto& ids : group.entities)
            sortUnique(ids);
        for (auto& keys : group.relations)
            sortUnique(keys);
    }
    return groups;
}

void saveGroups(cereal::JSONOutputArchive& ar, const common::DataSet& dataSet)
{
    const QMap<QString, KindGroups> groups = groupsOf(dataSet);
    ar.setNextName("groups");
    ar.startNode();
    for (const QString* kind : changeKinds) {
        const KindGroups group = groups.value(*kind);
        if (group.isEmpty())
            continue;
        const QByteArray kindName = kind->toUtf8();
        ar.setNextName(kindName.constData());
        ar.startNode();
        ar.setNextName("entities");
        ar.startNode();
        for (auto it = group.entities.constBegin(); it != group.entities.constEnd(); ++it) {
            const QByteArray name = db::toString(it.key()).toUtf8();
            ar.setNextName(name.constData());
            ar.startNode();
            ar.makeArray();
            for (int id : it.value())
                ar(id);
            ar.finishNode();
        }
        ar.finishNode();
        ar.setNextName("relations");
        ar.startNode();
        for (auto it = group.relations.constBegin(); it != group.relations.constEnd(); ++it) {
            const QByteArray name = db::toString(it.key()).toUtf8();
            ar.setNextName(name.constData());
            ar.startNode();
            ar.makeArray();
            for (const auto& keys : it.value()) {
                ar.startNode();
                ar.makeArray();
                ar(keys.first);
                ar(keys.second);
                ar.finishNode();
            }
            ar.finishNode();
        }
        ar.finishNode();
        ar.finishNode();
    }
    ar.finishNode();
}

QList<QPair<int, int>> loadGroupMembers(cereal::JSONInputArchive& ar, bool keyPairs)
{
    QList<QPair<int, int>> members;
    cereal::size_type size = 0;
    ar.loadSize(size);
    for (cereal::size_type i = 0; i < size; ++i) {
        QPair<int, int> member(0, 0);
        if (keyPairs) {
            ar.startNode();
            cereal::size_type length = 0;
            ar.loadSize(length);
            if (length != 2)
                throw cereal::Exception("A grouped relation must be [fId, sId]");
            ar.loadValue(member.first);
            ar.loadValue(member.second);
            ar.finishNode();
        } else {
            ar.loadValue(member.first);
        }
        members.append(member);
    }
    return members;
}

void loadGroups(cereal::JSONInputArchive& ar, DataSetGroups& groups)
{
    ar.startNode();
    while (const char* kindName = ar.getNodeName()) {
        const QString kind = QString::fromUtf8(kindName);
        if (common::DataSet::kindOf(kind) != kind) {
            sqnd::serialization::skipValue(ar);
            continue;
        }
        ar.startNode();
        while (const char* part = ar.getNodeName()) {
            const bool entities = std::strcmp(part, "entities") == 0;
            if (!entities && std::strcmp(part, "relations") != 0) {
                sqnd::serialization::skipValue(ar);
                continue;
            }
            ar.startNode();
            while (const char* typeName = ar.getNodeName()) {
                DataSetGroups::Entry entry{kind, QString::fromUtf8(typeName), {}};
                ar.startNode();
                entry.members = loadGroupMembers(ar, !entities);
                ar.finishNode();
                (entities ? groups.entities : groups.relations).append(entry);
            }
            ar.finishNode();
        }
        ar.finishNode();
    }
    ar.finishNode();
}

} // namespace dataset_detail

void saveEntityMembers(cereal::JSONOutputArchive& ar, const db::Entity& entity)
{
    dataset_detail::saveOwnMembers(ar, entity.getId(), entity.fieldStore());
}

void loadEntityMembers(cereal::JSONInputArchive& ar, db::Entity& entity)
{
    int id = entity.getId();
    dataset_detail::loadOwnMembers(ar, id, entity.fieldStore());
    entity.setId(id);
}

void saveRelationMembers(cereal::JSONOutputArchive& ar, const db::Relation& relation)
{
    dataset_detail::saveOwnMembers(ar, relation.getId(), relation.fieldStore());
}

void loadRelationMembers(cereal::JSONInputArchive& ar, db::Relation& relation)
{
    int id = relation.getId();
    dataset_detail::loadOwnMembers(ar, id, relation.fieldStore());
    relation.setId(id);
}

QSet<std::shared_ptr<db::Entity>> loadEntitySet(cereal::JSONInputArchive& ar)
{
    cereal::size_type size = 0;
    ar.loadSize(size);
    QSet<std::shared_ptr<db::Entity>> set;
    set.reserve(static_cast<int>(size));
    for (cereal::size_type i = 0; i < size; ++i) {
        ar.startNode();
        auto entity = sqnd::serialization::loadPolymorphicPointer<db::Entity>(ar);
        ar.finishNode();
        if (entity)
            set.insert(entity);
    }
    return set;
}

QSet<common::RelationWithKeys> loadRelationSet(cereal::JSONInputArchive& ar)
{
    cereal::size_type size = 0;
    ar.loadSize(size);
    QSet<common::RelationWithKeys> set;
    set.reserve(static_cast<int>(size));
    for (cereal::size_type i = 0; i < size; ++i) {
        common::RelationWithKeys relation;
        ar.startNode();
        relation.load(ar);
        ar.finishNode();
        if (relation.relation && !set.contains(relation))
            set.insert(relation);
    }
    return set;
}

common::DataSet::EntityMap loadEntityMap(cereal::JSONInputArchive& ar)
{
    QMultiMap<db::EntityType, common::DataSet::EntityMap::mapped_type> map;
    while (const char* name = ar.getNodeName()) {
        const db::EntityType type = db::stringToEntityType(QString::fromUtf8(name));
        ar.startNode();
        const auto set = loadEntitySet(ar);
        ar.finishNode();
        map.insert(type, set);
    }
    return std::move(map);
}

common::DataSet::RelationMap loadRelationMap(cereal::JSONInputArchive& ar)
{
    QMultiMap<db::RelationType, common::DataSet::RelationMap::mapped_type> map;
    while (const char* name = ar.getNodeName()) {
        const db::RelationType type = db::stringToRelationType(QString::fromUtf8(name));
        ar.startNode();
        const auto set = loadRelationSet(ar);
        ar.finishNode();
        map.insert(type, set);
    }
    return std::move(map);
}

void loadDataSet(cereal::JSONInputArchive& ar, common::DataSet& dataSet)
{
    DataSetGroups groups;
    bool grouped = false;
    while (const char* name = ar.getNodeName()) {
        if (std::strcmp(name, "token") == 0) {
            QUuid token;
            loadQUuid(ar, token);
            dataSet.setToken(token);
        } else if (std::strcmp(name, "entities") == 0) {
            ar.startNode();
            const auto entities = loadEntityMap(ar);
            ar.finishNode();
            dataSet.addEntities(entities);
        } else if (std::strcmp(name, "relations") == 0) {
            ar.startNode();
            const auto relations = loadRelationMap(ar);
            ar.finishNode();
            dataSet.addRelations(relations);
        } else if (std::strcmp(name, "groups") == 0) {
            dataset_detail::loadGroups(ar, groups);
            grouped = true;
        } else {
            sqnd::serialization::skipValue(ar);
        }
    }
    // Groups name members of the per-type maps, which may follow them in the body.
    if (grouped)
        groups.apply(dataSet);
}

void saveEntitySet(cereal::JSONOutputArchive& ar, const QSet<std::shared_ptr<db::Entity>>& set)
{
    ar.makeArray();
    for (const auto& entity : set) {
        ar.startNode();
        sqnd::serialization::savePolymorphicPointer(ar, entity);
        ar.finishNode();
    }
}

void saveRelationSet(cereal::JSONOutputArchive& ar, const QSet<common::RelationWithKeys>& set)
{
    ar.makeArray();
    for (const auto& relation : set) {
        ar.startNode();
        relation.save(ar);
        ar.finishNode();
    }
}

void saveEntityMap(cereal::JSONOutputArchive& ar, const common::DataSet::EntityMap& map)
{
    for (const db::EntityType type : distinctKeys(map)) {
        const QByteArray name = db::toString(type).toUtf8();
        ar.setNextName(name.constData());
        ar.startNode();
        saveEntitySet(ar, map.value(type));
        ar.finishNode();
    }
}

void saveRelationMap(cereal::JSONOutputArchive& ar, const common::DataSet::RelationMap& map)
{
    for (const db::RelationType type : distinctKeys(map)) {
        const QByteArray name = db::toString(type).toUtf8();
        ar.setNextName(name.constData());
        ar.startNode();
        saveRelationSet(ar, map.value(type));
        ar.finishNode();
    }
}

void saveDataSet(cereal::JSONOutputArchive& ar, const common::DataSet& dataSet)
{
    ar.setNextName("token");
    saveQUuid(ar, dataSet.getToken());
    ar.setNextName("entities");
    ar.startNode();
    saveEntityMap(ar, dataSet.getEntities());
    ar.finishNode();
    ar.setNextName("relations");
    ar.startNode();
    saveRelationMap(ar, dataSet.getRelations());
    ar.finishNode();
    // A change set tells the server its groups; a data set without tags keeps the plain form.
    if (!dataSet.getTags().isEmpty())
        dataset_detail::saveGroups(ar, dataSet);
}

void saveDataSetPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<common::DataSet>& dataSet)
{
    using namespace sqnd::serialization;
    if (!dataSet) {
        ar(cereal::make_nvp("polymorphic_id", std::uint32_t(0)));
        return;
    }
    if (typeid(*dataSet) != typeid(common::DataSet))
        throw cereal::Exception(std::string("Trying to save an unregistered polymorphic type (") + typeid(*dataSet).name()
                                + ").\nMake sure your type is registered before it is saved.");
    ar(cereal::make_nvp("polymorphic_id", ExactTypeBit));
    savePointerWrapper(ar, dataSet, [](cereal::JSONOutputArchive& a, const common::DataSet& d) { saveDataSet(a, d); });
}

std::shared_ptr<common::DataSet> loadDataSetPointer(cereal::JSONInputArchive& ar)
{
    using namespace sqnd::serialization;
    std::uint32_t nameId = 0;
    ar(cereal::make_nvp("polymorphic_id", nameId));
    if (nameId == 0)
        return nullptr;
    if (nameId & ExactTypeBit) {
        return loadPointerWrapper<common::DataSet>(
            ar, [] { return std::make_shared<common::DataSet>(); },
            [](cereal::JSONInputArchive& a, common::DataSet& d) { loadDataSet(a, d); });
    }
    std::string name;
    if (nameId & NewEntryBit) {
        ar(cereal::make_nvp("polymorphic_name", name));
        ar.registerPolymorphicName(nameId, name);
    } else {
        name = ar.getPolymorphicName(nameId);
    }
    throw cereal::Exception("Trying to load an unregistered polymorphic type (" + name
                            + ").\nMake sure your type is registered before it is loaded.");
}

} // namespace orvane::serialization
