#include "tests/support/FakeDataSetStore.h"

#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/RelationEndTypes.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetSerialization.h"
#include "tests/support/FakeServer.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace orvane::test {

using common::DataSet;
using common::RelationWithKeys;
using Answer = FakeServerScenario::Answer;

namespace fake_store_detail {

using Keys = QPair<int, int>;

// What the store holds: one entity per type and id, one relation per type and keys.
struct Content
{
    QUuid token;
    QMap<db::EntityType, QMap<int, std::shared_ptr<db::Entity>>> entities;
    QMap<db::RelationType, QMap<Keys, RelationWithKeys>> relations;
};

std::shared_ptr<db::Entity> copyOf(const db::Entity& entity)
{
    auto copy = entity.clone();
    copy->clearService();
    return copy;
}

// The relation at its keys, without the old form that only the change set needs.
RelationWithKeys copyOf(const RelationWithKeys& record)
{
    return RelationWithKeys(record.relation->clone(), record.firstId, record.secondId);
}

[[noreturn]] void refuse(const QString& kind, const QString& typeName, const QString& member, const char* fault)
{
    throw std::runtime_error(
        QStringLiteral("Cannot apply the change set: %1 %2 %3 %4").arg(kind, typeName, member, fault).toStdString());
}

QString keysText(int firstId, int secondId)
{
    return QStringLiteral("[%1, %2]").arg(firstId).arg(secondId);
}

// The groups of the change set of one kind, in tag order.
QList<QString> tagsOfKind(const DataSet& changes, const QString& kind)
{
    QList<QString> tags;
    for (const QString& tag : changes.getTags()) {
        const QString tagKind = DataSet::kindOf(tag);
        if (tagKind.isEmpty())
            throw std::runtime_error("Cannot apply the change set: the group " + tag.toStdString()
                                     + " names no kind of change");
        if (tagKind == kind)
            tags.append(tag);
    }
    return tags;
}

void dropRelationsOf(Content& content, db::EntityType type, int id)
{
    for (auto typeIt = content.relations.begin(); typeIt != content.relations.end(); ++typeIt) {
        const db::RelationEndTypes::Ends* ends = db::RelationEndTypes::find(typeIt.key());
        if (!ends)
            continue;
        const bool first = ends->first.contains(type);
        const bool second = ends->second.contains(type);
        for (auto it = typeIt->begin(); it != typeIt->end();) {
            if ((first && it.key().first == id) || (second && it.key().second == id))
                it = typeIt->erase(it);
            else
                ++it;
        }
    }
}

void applyEntities(Content& content, const DataSet& changes)
{
    for (const QString& tag : tagsOfKind(changes, DataSet::deletedTag)) {
        for (const auto& entity : changes.getEntityGroup(tag)) {
            auto& ofType = content.entities[entity->getType()];
            if (!ofType.remove(entity->getId()))
                refuse(DataSet::deletedTag, entity->getTypeName(), QString::number(entity->getId()), "is not held");
            // The server drops an entity's relations with it.
            dropRelationsOf(content, entity->getType(), entity->getId());
        }
    }
    for (const QString& tag : tagsOfKind(changes, DataSet::createdTag)) {
        for (const auto& entity : changes.getEntityGroup(tag)) {
            auto& ofType = content.entities[entity->getType()];
            if (ofType.contains(entity->getId()))
                refuse(DataSet::createdTag, entity->getTypeName(), QString::number(entity->getId()), "is held already");
            ofType.insert(entity->getId(), copyOf(*entity));
        }
    }
    for (const QString& tag : tagsOfKind(changes, DataSet::updatedTag)) {
        for (const auto& entity : changes.getEntityGroup(tag)) {
            auto& ofType = content.entities[entity->getType()];
            if (!ofType.contains(entity->getId()))
                refuse(DataSet::updatedTag, entity->getTypeName(), QString::number(entity->getId()), "is not held");
            ofType.insert(entity->getId(), copyOf(*entity));
        }
    }
}

void applyRelations(Content& content, const DataSet& changes)
{
    const auto held = [&](const QString& kind, const RelationWithKeys& record) -> QMap<Keys, RelationWithKeys>& {
        auto& ofType = content.relations[record.relation->getType()];
        if (!ofType.contains(Keys(record.firstId, record.secondId)))
            refuse(kind, record.relation->getTypeName(), keysText(record.firstId, record.secondId), "is not held");
        return ofType;
    };
    for (const QString& tag : tagsOfKind(changes, DataSet::deletedTag)) {
        for (const RelationWithKeys& record : changes.getRelationGroup(tag))
            held(DataSet::deletedTag, record).remove(Keys(record.firstId, record.secondId));
    }
    for (const QString& tag : tagsOfKind(changes, DataSet::updatedTag)) {
        for (const RelationWithKeys& record : changes.getRelationGroup(tag)) {
            // The old form names the relation the update replaces; without one it is the relation at the same keys.
            const RelationWithKeys& replaced =
                record.oldRelation && record.oldRelation->relation ? *record.oldRelation : record;
            held(DataSet::updatedTag, replaced).remove(Keys(replaced.firstId, replaced.secondId));
            content.relations[record.relation->getType()].insert(Keys(record.firstId, record.secondId),
                                                                 copyOf(record));
        }
    }
    for (const QString& tag : tagsOfKind(changes, DataSet::createdTag)) {
        for (const RelationWithKeys& record : changes.getRelationGroup(tag)) {
            auto& ofType = content.relations[record.relation->getType()];
            const Keys keys(record.firstId, record.secondId);
            if (ofType.contains(keys))
                refuse(DataSet::createdTag, record.relation->getTypeName(), keysText(keys.first, keys.second),
                       "is held already");
            ofType.insert(keys, copyOf(record));
        }
    }
}

std::shared_ptr<DataSet> dataSetOf(const Content& content)
{
    auto dataSet = std::make_shared<DataSet>();
    dataSet->setToken(content.token);
    DataSet::EntityMap entities;
    for (auto typeIt = content.entities.constBegin(); typeIt != content.entities.constEnd(); ++typeIt) {
        auto& set = entities[typeIt.key()];
        for (const auto& entity : *typeIt)
            set.insert(copyOf(*entity));
    }
    DataSet::RelationMap relations;
    for (auto typeIt = content.relations.constBegin(); typeIt != content.relations.constEnd(); ++typeIt) {
        auto& set = relations[typeIt.key()];
        for (const RelationWithKeys& record : *typeIt)
            set.insert(copyOf(record));
    }
    dataSet->addEntities(entities);
    dataSet->addRelations(relations);
    return dataSet;
}

Content contentOf(const DataSet& dataSet)
{
    Content content;
    content.token = dataSet.getToken();
    for (auto typeIt = dataSet.getEntities().constBegin(); typeIt != dataSet.getEntities().constEnd(); ++typeIt) {
        auto& ofType = content.entities[typeIt.key()];
        for (const auto& entity : *typeIt)
            ofType.insert(entity->getId(), copyOf(*entity));
    }
    for (auto typeIt = dataSet.getRelations().constBegin(); typeIt != dataSet.getRelations().constEnd(); ++typeIt) {
        auto& ofType = content.relations[typeIt.key()];
        for (const RelationWithKeys& record : *typeIt) {
            if (record.relation)
                ofType.insert(Keys(record.firstId, record.secondId), copyOf(record));
        }
    }
    return content;
}

// The data set of a request member, in the polymorphic pointer form the clients send.
std::shared_ptr<DataSet> dataSetInRequest(const QByteArray& body, const QString& member)
{
    sqnd::serialization::JsonInput input(body);
    cereal::JSONInputArchive& ar = input.archive();
    const QByteArray name = member.toUtf8();
    ar.setNextName(name.constData());
    ar.startNode();
    auto dataSet = serialization::loadDataSetPointer(ar);
    ar.finishNode();
    if (!dataSet)
        throw std::runtime_error("The request carries no data set in \"" + member.toStdString() + "\"");
    return dataSet;
}

QByteArray loadAnswerBody(const std::shared_ptr<DataSet>& dataSet)
{
    std::ostringstream stream;
    {
        cereal::JSONOutputArchive ar(stream, cereal::JSONOutputArchive::Options::NoIndent());
        ar(cereal::make_nvp("code", 0));
        ar(cereal::make_nvp("message", std::string()));
        ar.setNextName("data");
        ar.startNode();
        serialization::saveDataSetPointer(ar, dataSet);
        ar.finishNode();
    }
    return QByteArray::fromStdString(stream.str());
}

[[noreturn]] void failConfiguration(const std::string& what)
{
    throw std::runtime_error("Fake server data set: " + what);
}

} // namespace fake_store_detail

struct FakeDataSetStore::State
{
    mutable QMutex mutex;
    fake_store_detail::Content content;
};

FakeDataSetStore::FakeDataSetStore()
    : m_state(std::make_shared<State>())
{
    db::ModelDescriptors::staticInit();
    serialization::registerSerializationTypes();
}

void FakeDataSetStore::hold(const common::DataSet& dataSet)
{
    fake_store_detail::Content content = fake_store_detail::contentOf(dataSet);
    QMutexLocker lock(&m_state->mutex);
    m_state->content = std::move(content);
}

void FakeDataSetStore::holdBody(const QByteArray& body)
{
    DataSet dataSet;
    sqnd::serialization::JsonInput input(body);
    serialization::loadDataSet(input.archive(), dataSet);
    hold(dataSet);
}

std::shared_ptr<common::DataSet> FakeDataSetStore::held() const
{
    QMutexLocker lock(&m_state->mutex);
    return fake_store_detail::dataSetOf(m_state->content);
}

void FakeDataSetStore::apply(const common::DataSet& changes)
{
    QMutexLocker lock(&m_state->mutex);
    // On a copy: a change set that does not fit leaves the store as it was.
    fake_store_detail::Content content = m_state->content;
    fake_store_detail::applyEntities(content, changes);
    fake_store_detail::applyRelations(content, changes);
    m_state->content = std::move(content);
}

void FakeDataSetStore::applySavesOf(FakeServer& server, const QString& serviceMethod, const QString& member)
{
    FakeDataSetStore store(*this);
    server.setResponder(serviceMethod, [store, member](const FakeServer::Request& request) mutable {
        try {
            store.apply(*fake_store_detail::dataSetInRequest(request.body, member));
        } catch (const std::exception& error) {
            return Answer::failure(422, QString::fromUtf8(error.what()));
        }
        return Answer::envelope(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("message"), QString()}});
    });
}

QByteArray FakeDataSetStore::loadAnswerBody(const std::shared_ptr<DataSet>& dataSet)
{
    return fake_store_detail::loadAnswerBody(dataSet);
}

void FakeDataSetStore::answerLoadsOf(FakeServer& server, const QString& serviceMethod)
{
    const FakeDataSetStore store(*this);
    server.setResponder(serviceMethod, [store](const FakeServer::Request&) {
        return Answer::raw(fake_store_detail::loadAnswerBody(store.held()));
    });
}

void FakeDataSetStore::configure(FakeServer& server, const QByteArray& json)
{
    using fake_store_detail::failConfiguration;
    // Read in document order: the pointer ids of a data set body refer back to earlier objects.
    try {
        sqnd::serialization::JsonInput input(json);
        cereal::JSONInputArchive& ar = input.archive();
        while (const char* name = ar.getNodeName()) {
            if (std::strcmp(name, "held") == 0) {
                DataSet dataSet;
                ar.startNode();
                serialization::loadDataSet(ar, dataSet);
                ar.finishNode();
                hold(dataSet);
            } else if (std::strcmp(name, "saves") == 0) {
                ar.startNode();
                while (const char* method = ar.getNodeName()) {
                    const QString serviceMethod = QString::fromUtf8(method);
                    std::string member;
                    ar.loadValue(member);
                    applySavesOf(server, serviceMethod, QString::fromStdString(member));
                }
                ar.finishNode();
            } else if (std::strcmp(name, "loads") == 0) {
                ar.startNode();
                cereal::size_type size = 0;
                ar.loadSize(size);
                for (cereal::size_type i = 0; i < size; ++i) {
                    std::string method;
                    ar.loadValue(method);
                    answerLoadsOf(server, QString::fromStdString(method));
                }
                ar.finishNode();
            } else {
                failConfiguration(std::string("unknown member \"") + name + "\"");
            }
        }
    } catch (const cereal::Exception& error) {
        failConfiguration(error.what());
    }
}

} // namespace orvane::test
