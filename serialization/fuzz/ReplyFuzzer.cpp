// libFuzzer target over the readers of outside input: the reply status reader, the data-set
// pointer reader (with entities and relations) and the typed variant reader.
#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/ReplyStatus.h"
#include "serialization/values/ValueIO.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

class FuzzDoor : public orvane::db::Entity
{
public:
    FuzzDoor() : orvane::db::Entity(static_cast<orvane::db::EntityType>(24), QStringLiteral("Door")) {}
};

class FuzzLink : public orvane::db::Relation
{
public:
    FuzzLink() : orvane::db::Relation(static_cast<orvane::db::RelationType>(11), QStringLiteral("DoorReaderRelation")) {}
};

void fuzzSetUp()
{
    using namespace orvane::db;
    TypeRegistry<Entity, EntityType>::add<FuzzDoor>(static_cast<EntityType>(24), QStringLiteral("Door"));
    TypeRegistry<Relation, RelationType>::add<FuzzLink>(static_cast<RelationType>(11), QStringLiteral("DoorReaderRelation"));
    orvane::serialization::registerSerializationTypes();
}

template<class T>
void fuzzReadMember(const std::string& text, const char* name)
{
    try {
        sqnd::serialization::JsonInput input(text);
        T value{};
        input.archive().setNextName(name);
        orvane::serialization::readValue(input.archive(), value);
    } catch (const std::exception&) {
        // Undecodable input is expected; only crashes and sanitizer reports count.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (fuzzSetUp(), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        orvane::serialization::loadReplyStatus(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    } catch (const std::exception&) {
    }
    fuzzReadMember<std::shared_ptr<orvane::common::DataSet>>(text, "data");
    fuzzReadMember<QVariant>(text, "data");
    fuzzReadMember<QMap<QDate, QMap<int, QList<int>>>>(text, "data");
    return 0;
}
