#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/serialization/Json.h"
#include "libs/serialization/PolymorphicRegistry.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane::serialization {

// Reads a data-set body straight from a parsed document into the data set: the same wire form,
// the same reader rules and the same errors as loadDataSet on the archive, without the archive's
// per-member look-ups. Names that repeat through a document (entity, relation and variant type
// names, field names) are resolved once per reader. One reader per document: it keeps the
// document's polymorphic names and object ids, as the archive does.
class DataSetReader
{
public:
    using Value = RAPIDJSON_NAMESPACE::Value;

    // The data set in the object `body`.
    void read(const Value& body, common::DataSet& dataSet);

    // Parses `text` as the archives do (nesting limit, parse flags) and reads the data set of
    // the root member `member`.
    static std::shared_ptr<common::DataSet> fromJson(const char* text, std::size_t size, const char* member);

    class Node;

private:
    struct Tracked
    {
        bool isEntity = false;
        std::shared_ptr<void> object;
    };
    template<class Root>
    using Binding = typename sqnd::serialization::PolymorphicRegistry<Root>::Binding;

    void readEntityMap(Node& node, common::DataSet& dataSet);
    void readRelationMap(Node& node, common::DataSet& dataSet);
    std::shared_ptr<db::Entity> readEntity(Node& node);
    void readRelationRecord(Node& node, common::RelationWithKeys& record);
    template<class Root>
    std::shared_ptr<Root> readPointer(Node& node);
    // A polymorphic name of the document and the classes found for it.
    struct PolymorphicName
    {
        std::string name;
        const Binding<db::Entity>* entity;
        const Binding<db::Relation>* relation;
    };
    template<class Root>
    const Binding<Root>* bindingOf(PolymorphicName& entry, const std::string& name);
    template<class Object>
    void readOwnMembers(Node& node, Object& object);
    void readFields(Node& node, db::EntityFieldStore& fields);
    void readVariant(Node& node, QVariant& variant);
    int variantType(const char* typeName);
    const QString& fieldName(const char* name);

    std::unordered_map<std::uint32_t, PolymorphicName> m_polymorphicNames;
    std::unordered_map<std::uint32_t, Tracked> m_objects;
    std::unordered_map<std::string, int> m_variantTypes;
    std::unordered_map<std::string, QString> m_fieldNames;
    std::vector<std::pair<const QString*, QVariant>> m_fieldScratch;
};

} // namespace orvane::serialization
