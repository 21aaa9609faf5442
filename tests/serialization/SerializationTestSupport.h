#pragma once

#include "libs/entity/Entity.h"
#include "tests/support/CompactJson.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/records/InitialClientData.h"

#include <QString>

#include <sstream>
#include <string>

namespace orvane::test {

// Two entity classes and one relation class, registered as the entity library will register its own.
class TestDoor : public db::Entity
{
public:
    static constexpr db::EntityType Type = static_cast<db::EntityType>(24);
    TestDoor() : db::Entity(Type, QStringLiteral("Door")) {}
};

class TestUser : public db::Entity
{
public:
    static constexpr db::EntityType Type = static_cast<db::EntityType>(63);
    TestUser() : db::Entity(Type, QStringLiteral("User")) {}
};

class TestDoorReaderRelation : public db::Relation
{
public:
    static constexpr db::RelationType Type = static_cast<db::RelationType>(11);
    TestDoorReaderRelation() : db::Relation(Type, QStringLiteral("DoorReaderRelation")) {}
};

inline void setUpSerializationTypes()
{
    db::TypeRegistry<db::Entity, db::EntityType>::add<TestDoor>(TestDoor::Type, QStringLiteral("Door"));
    db::TypeRegistry<db::Entity, db::EntityType>::add<TestUser>(TestUser::Type, QStringLiteral("User"));
    db::TypeRegistry<db::Relation, db::RelationType>::add<TestDoorReaderRelation>(TestDoorReaderRelation::Type,
                                                                                QStringLiteral("DoorReaderRelation"));
    serialization::registerSerializationTypes();
    static const bool comparators = QMetaType::registerEqualsComparator<common::InitialClientData>();
    Q_UNUSED(comparators);
}

// The text without the white space outside strings, so expected documents can be written compactly.
using orvane::test::compactJson;

// Runs `write` on a fresh output archive and returns the compacted document.
template<class Write>
std::string writeJson(Write write)
{
    std::ostringstream stream;
    {
        cereal::JSONOutputArchive ar(stream);
        write(ar);
    }
    return compactJson(stream.str());
}

// Runs `read` on an input archive over the document; the root is entered.
template<class Read>
void readJson(const std::string& text, Read read)
{
    sqnd::serialization::JsonInput input(text);
    read(input.archive());
}

// The message of the exception that `action` throws, or "" when it throws none.
template<class Action>
std::string thrownMessage(Action action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

} // namespace orvane::test
