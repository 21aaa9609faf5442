#include "serialization/values/DataSetReader.h"

#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"
#include "libs/serialization/JsonInput.h"
#include "libs/serialization/PolymorphicPointer.h"
#include "serialization/values/DataSetGroups.h"
#include "serialization/values/ScalarValues.h"
#include "serialization/values/VariantValues.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QMetaType>
#include <QMultiMap>

#include <cstring>

namespace orvane::serialization {

// One entered object or array, read the way the archive reads a node: a read position, values
// taken at the position, and a named read that keeps the position when its member is the
// current one and otherwise moves it to the first member of that name. The document's own
// getters check every kind (they throw through the archives' assertion).
class DataSetReader::Node
{
public:
    explicit Node(const Value& value)
        : m_value(value)
    {
        if (value.IsArray()) {
            m_size = value.Size();
        } else {
            m_members = value.MemberBegin(); // throws for a scalar, as entering one does
            m_size = value.MemberCount();
            m_isObject = true;
        }
    }

    // The name at the read position; none past the end or inside an array.
    const char* name() const { return m_isObject && m_index < m_size ? m_members[m_index].name.GetString() : nullptr; }

    const Value& current() const
    {
        if (m_index >= m_size)
            throw cereal::Exception("No more objects in input");
        return m_isObject ? m_members[m_index].value : m_value[m_index];
    }

    const Value& named(const char* wanted)
    {
        const char* here = name();
        if (!here || std::strcmp(here, wanted) != 0) {
            bool found = false;
            for (rapidjson::SizeType i = 0; m_isObject && i < m_size; ++i) {
                if (std::strcmp(m_members[i].name.GetString(), wanted) == 0) {
                    m_index = i;
                    found = true;
                    break;
                }
            }
            if (!found)
                throw cereal::Exception("JSON Parsing failed - provided NVP (" + std::string(wanted) + ") not found");
        }
        return current();
    }

    void next() { ++m_index; }
    const Value& whole() const { return m_value; }

    // The number of elements; only an array has them.
    rapidjson::SizeType size() const { return m_value.Size(); }

    // Typed reads of the value at the position (or of the named member), then past it.
    int takeInt()
    {
        const int value = current().GetInt();
        next();
        return value;
    }
    const char* takeText(const char* wanted = nullptr)
    {
        const char* value = (wanted ? named(wanted) : current()).GetString();
        next();
        return value;
    }
    std::uint32_t takeUint(const char* wanted)
    {
        const std::uint32_t value = named(wanted).GetUint();
        next();
        return value;
    }

private:
    const Value& m_value;
    Value::ConstMemberIterator m_members{};
    rapidjson::SizeType m_size = 0;
    rapidjson::SizeType m_index = 0;
    bool m_isObject = false;
};

namespace {

using Node = DataSetReader::Node;

bool is(const char* name, const char* wanted)
{
    return std::strcmp(name, wanted) == 0;
}

template<class T>
QVariant fromText(const char* text)
{
    T value;
    valueFromText(std::string(text), value);
    return QVariant::fromValue(value);
}

// A variant of a kind without a direct form here goes through the archive's reader, on a
// document holding only the variant object.
void readVariantThroughArchive(const DataSetReader::Value& object, QVariant& variant)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      rapidjson::kWriteNanAndInfFlag>
        writer(buffer);
    writer.StartObject();
    writer.Key("v");
    object.Accept(writer);
    writer.EndObject();
    sqnd::serialization::JsonInput input(std::string(buffer.GetString(), buffer.GetSize()));
    auto& ar = input.archive();
    ar.setNextName("v");
    ar.startNode();
    loadVariant(ar, variant);
    ar.finishNode();
}

QList<QPair<int, int>> readGroupMembers(Node& node, bool keyPairs)
{
    QList<QPair<int, int>> members;
    const rapidjson::SizeType size = node.size();
    for (rapidjson::SizeType i = 0; i < size; ++i) {
        QPair<int, int> member(0, 0);
        if (keyPairs) {
            Node pair(node.current());
            if (pair.size() != 2)
                throw cereal::Exception("A grouped relation must be [fId, sId]");
            member.first = pair.takeInt();
            member.second = pair.takeInt();
            node.next();
        } else {
            member.first = node.takeInt();
        }
        members.append(member);
    }
    return members;
}

void readGroups(Node& body, DataSetGroups& groups)
{
    Node kinds(body.current());
    while (const char* kindName = kinds.name()) {
        const QString kind = QString::fromUtf8(kindName);
        if (common::DataSet::kindOf(kind) != kind) {
            kinds.next();
            continue;
        }
        Node parts(kinds.current());
        while (const char* part = parts.name()) {
            const bool entities = is(part, "entities");
            if (!entities && !is(part, "relations")) {
                parts.next();
                continue;
            }
            Node types(parts.current());
            while (const char* typeName = types.name()) {
                DataSetGroups::Entry entry{kind, QString::fromUtf8(typeName), {}};
                Node members(types.current());
                entry.members = readGroupMembers(members, !entities);
                types.next();
                (entities ? groups.entities : groups.relations).append(entry);
            }
            parts.next();
        }
        kinds.next();
    }
    body.next();
}

} // namespace

std::shared_ptr<common::DataSet> DataSetReader::fromJson(const char* text, std::size_t size, const char* member)
{
    using sqnd::serialization::JsonInput;
    if (JsonInput::nestingDepth(text, size) > JsonInput::MaxDepth)
        throw cereal::Exception("JSON nesting deeper than " + std::to_string(JsonInput::MaxDepth) + " levels");
    RAPIDJSON_NAMESPACE::Document document;
    document.Parse(text, size);
    if (document.HasParseError())
        throw cereal::RapidJSONException("rapidjson internal assertion failure: IsObject()");
    Node root(document);
    auto dataSet = std::make_shared<common::DataSet>();
    DataSetReader reader;
    reader.read(root.named(member), *dataSet);
    return dataSet;
}

void DataSetReader::read(const Value& body, common::DataSet& dataSet)
{
    Node node(body);
    DataSetGroups groups;
    bool grouped = false;
    while (const char* name = node.name()) {
        if (is(name, "token")) {
            const char* text = node.takeText();
            dataSet.setToken(QUuid::fromString(QLatin1String(text, static_cast<int>(std::strlen(text)))));
        } else if (is(name, "entities")) {
            Node entities(node.current());
            readEntityMap(entities, dataSet);
            node.next();
        } else if (is(name, "relations")) {
            Node relations(node.current());
            readRelationMap(relations, dataSet);
            node.next();
        } else if (is(name, "groups")) {
            readGroups(node, groups);
            grouped = true;
        } else {
            node.next();
        }
    }
    // Groups name members of the per-type maps, which may follow them in the body.
    if (grouped)
        groups.apply(dataSet);
}

void DataSetReader::readEntityMap(Node& node, common::DataSet& dataSet)
{
    // Each member is one set; sets of one type are united as they enter the data set.
    QMultiMap<db::EntityType, common::DataSet::EntitySet> map;
    while (const char* name = node.name()) {
        const db::EntityType type = db::stringToEntityType(QString::fromUtf8(name));
        Node elements(node.current());
        const rapidjson::SizeType size = elements.size();
        common::DataSet::EntitySet set;
        set.reserve(static_cast<int>(size));
        for (rapidjson::SizeType i = 0; i < size; ++i) {
            Node element(elements.current());
            if (auto entity = readPointer<db::Entity>(element))
                set.insert(entity);
            elements.next();
        }
        map.insert(type, set);
        node.next();
    }
    dataSet.addEntities(map);
}

void DataSetReader::readRelationMap(Node& node, common::DataSet& dataSet)
{
    QMultiMap<db::RelationType, common::DataSet::RelationSet> map;
    while (const char* name = node.name()) {
        const db::RelationType type = db::stringToRelationType(QString::fromUtf8(name));
        Node elements(node.current());
        const rapidjson::SizeType size = elements.size();
        // The first record of a link stays.
        common::DataSet::RelationSet read;
        read.reserve(static_cast<int>(size));
        for (rapidjson::SizeType i = 0; i < size; ++i) {
            common::RelationWithKeys record;
            Node element(elements.current());
            readRelationRecord(element, record);
            elements.next();
            if (record.relation && !read.contains(record))
                read.insert(std::move(record));
        }
        map.insert(type, read);
        node.next();
    }
    dataSet.addRelations(map);
}

void DataSetReader::readRelationRecord(Node& node, common::RelationWithKeys& record)
{
    while (const char* name = node.name()) {
        if (is(name, "rel")) {
            Node pointer(node.current());
            record.relation = readPointer<db::Relation>(pointer);
            node.next();
        } else if (is(name, "fId")) {
            record.firstId = node.takeInt();
        } else if (is(name, "sId")) {
            record.secondId = node.takeInt();
        } else if (is(name, "oldRel")) {
            auto old = std::make_unique<common::RelationWithKeys>();
            Node oldNode(node.current());
            readRelationRecord(oldNode, *old);
            record.oldRelation = std::move(old);
            node.next();
        } else {
            node.next();
        }
    }
}

template<class Root>
const DataSetReader::Binding<Root>* DataSetReader::bindingOf(PolymorphicName& entry, const std::string& name)
{
    const Binding<Root>*& slot = [&entry]() -> const Binding<Root>*& {
        if constexpr (std::is_same_v<Root, db::Entity>)
            return entry.entity;
        else
            return entry.relation;
    }();
    if (slot && entry.name == name)
        return slot;
    const auto* binding = sqnd::serialization::PolymorphicRegistry<Root>::findByName(name);
    if (!binding)
        throw cereal::Exception("Trying to load an unregistered polymorphic type (" + name
                                + ").\nMake sure your type is registered before it is loaded.");
    if (entry.name == name)
        slot = binding;
    return binding;
}

template<class Root>
std::shared_ptr<Root> DataSetReader::readPointer(Node& node)
{
    using namespace sqnd::serialization;
    const std::uint32_t nameId = node.takeUint("polymorphic_id");
    if (nameId == 0)
        return nullptr;
    if (nameId & ExactTypeBit)
        throw cereal::Exception("Cannot load a polymorphic type that is not default constructable and does not have a "
                                "load_and_construct function");
    const Binding<Root>* binding = nullptr;
    if (nameId & NewEntryBit) {
        // The first name registered under an id stays; this pointer is of the class it names.
        const std::string name = node.takeText("polymorphic_name");
        auto entry = m_polymorphicNames.emplace(nameId & ~NewEntryBit, PolymorphicName{name, nullptr, nullptr}).first;
        binding = bindingOf<Root>(entry->second, name);
    } else {
        auto entry = m_polymorphicNames.find(nameId);
        if (entry == m_polymorphicNames.end())
            throw cereal::Exception("Error while trying to deserialize a polymorphic pointer. Could not find type id "
                                    + std::to_string(nameId));
        binding = bindingOf<Root>(entry->second, entry->second.name);
    }
    Node wrapper(node.named("ptr_wrapper"));
    const std::uint32_t id = wrapper.takeUint("id");
    std::shared_ptr<Root> result;
    constexpr bool isEntity = std::is_same_v<Root, db::Entity>;
    if (id & NewEntryBit) {
        result = binding->create();
        m_objects[id & ~NewEntryBit] = Tracked{isEntity, result};
        Node data(wrapper.named("data"));
        readOwnMembers(data, *result);
    } else if (id != 0) {
        const auto tracked = m_objects.find(id);
        if (tracked == m_objects.end())
            throw cereal::Exception("Error while trying to deserialize a smart pointer. Could not find id "
                                    + std::to_string(id));
        if (tracked->second.isEntity != isEntity)
            throw cereal::Exception("Error while trying to deserialize a smart pointer. Id " + std::to_string(id)
                                    + " refers to another kind of object");
        result = std::static_pointer_cast<Root>(tracked->second.object);
    }
    node.next();
    return result;
}

template<class Object>
void DataSetReader::readOwnMembers(Node& node, Object& object)
{
    int id = object.getId();
    while (const char* name = node.name()) {
        if (is(name, "id")) {
            id = node.takeInt();
        } else if (is(name, "fields")) {
            Node fields(node.current());
            readFields(fields, object.fieldStore());
            node.next();
        } else {
            node.next();
        }
    }
    object.setId(id);
}

void DataSetReader::readFields(Node& node, db::EntityFieldStore& fields)
{
    m_fieldScratch.clear();
    while (const char* name = node.name()) {
        QVariant value;
        Node variant(node.current());
        readVariant(variant, value);
        m_fieldScratch.emplace_back(&fieldName(name), std::move(value));
        node.next();
    }
    // A name given twice keeps its first value, as the archive's reader does.
    for (auto it = m_fieldScratch.rbegin(); it != m_fieldScratch.rend(); ++it)
        fields.setField(*it->first, it->second);
}

const QString& DataSetReader::fieldName(const char* name)
{
    auto it = m_fieldNames.find(name);
    if (it == m_fieldNames.end())
        it = m_fieldNames.emplace(name, QString::fromUtf8(name)).first;
    return it->second;
}

int DataSetReader::variantType(const char* typeName)
{
    auto it = m_variantTypes.find(typeName);
    if (it == m_variantTypes.end())
        it = m_variantTypes.emplace(typeName, static_cast<int>(QVariant::nameToType(typeName))).first;
    return it->second;
}

void DataSetReader::readVariant(Node& node, QVariant& variant)
{
    const char* typeName = node.takeText("type");
    const int type = variantType(typeName);
    const char* next = node.name();
    if (!next)
        return;
    if (is(next, "null")) {
        if (type == QMetaType::UnknownType)
            variant = QVariant();
        else if (type >= QMetaType::User)
            variant = QVariant(QMetaType::type(typeName), nullptr);
        else
            variant = QVariant(static_cast<QVariant::Type>(type));
        return;
    }
    if (!is(next, "value"))
        return;
    const Value& value = node.current();
    switch (type) {
    case QMetaType::UnknownType:
        return;
    case QMetaType::Bool:
        variant = value.GetBool();
        return;
    case QMetaType::Int:
        variant = value.GetInt();
        return;
    case QMetaType::UInt:
        variant = value.GetUint();
        return;
    case QMetaType::LongLong:
        variant = static_cast<qlonglong>(value.GetInt64());
        return;
    case QMetaType::ULongLong:
        variant = static_cast<qulonglong>(value.GetUint64());
        return;
    case QMetaType::Double:
        variant = value.GetDouble();
        return;
    case QMetaType::QString:
        variant = QString::fromUtf8(value.GetString());
        return;
    case QMetaType::QByteArray:
        variant = fromText<QByteArray>(value.GetString());
        return;
    case QMetaType::QDate:
        variant = fromText<QDate>(value.GetString());
        return;
    case QMetaType::QTime:
        variant = fromText<QTime>(value.GetString());
        return;
    case QMetaType::QDateTime:
        variant = fromText<QDateTime>(value.GetString());
        return;
    case QMetaType::QUuid:
        variant = fromText<QUuid>(value.GetString());
        return;
    default:
        break;
    }
    readVariantThroughArchive(node.whole(), variant);
}

} // namespace orvane::serialization
