// Loads a data set of 100,000 users with departments, cards and access-group relations from
// JSON into an entity manager, beside a plain DOM parse of the same text.
#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/Json.h"
#include "libs/serialization/JsonInput.h"
#include "libs/store/EntityManager.h"
#include "libs/entity/RelationEndTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetSerialization.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>

#include <sstream>

namespace storebench {

using orvane::db::EntityType;
using orvane::db::RelationType;

template<int N>
class BenchEntity : public orvane::db::Entity
{
public:
    BenchEntity()
        : Entity(EntityType(N), QStringLiteral("BenchEntity%1").arg(N))
    {
    }
};

template<int N>
class BenchRelation : public orvane::db::Relation
{
public:
    BenchRelation()
        : Relation(RelationType(N), QStringLiteral("BenchRelation%1").arg(N))
    {
    }
};

constexpr int Users = 100000;
constexpr int Departments = 200;
constexpr int Groups = 100;

using User = BenchEntity<63>;
using Department = BenchEntity<23>;
using Card = BenchEntity<19>;
using Group = BenchEntity<1>;
using DepartmentUser = BenchRelation<47>;
using GroupUser = BenchRelation<12>;
using CardUser = BenchRelation<30>;

void registerBenchTypes()
{
    using orvane::db::TypeRegistry;
    TypeRegistry<orvane::db::Entity, EntityType>::add<User>(EntityType(63), "User");
    TypeRegistry<orvane::db::Entity, EntityType>::add<Department>(EntityType(23), "Department");
    TypeRegistry<orvane::db::Entity, EntityType>::add<Card>(EntityType(19), "Card");
    TypeRegistry<orvane::db::Entity, EntityType>::add<Group>(EntityType(1), "AccessGroup");
    TypeRegistry<orvane::db::Relation, RelationType>::add<DepartmentUser>(RelationType(47), "DepartmentUserRelation");
    TypeRegistry<orvane::db::Relation, RelationType>::add<GroupUser>(RelationType(12), "AccessGroupUserRelation");
    TypeRegistry<orvane::db::Relation, RelationType>::add<CardUser>(RelationType(30), "CardUserRelation");
    orvane::serialization::registerSerializationTypes();
    orvane::db::RelationEndTypes::add(RelationType(47), {EntityType(23)}, {EntityType(63)});
    orvane::db::RelationEndTypes::add(RelationType(12), {EntityType(1)}, {EntityType(63)});
    orvane::db::RelationEndTypes::add(RelationType(30), {EntityType(19)}, {EntityType(63)});
}

template<class T>
std::shared_ptr<orvane::db::Entity> makeBenchEntity(int id, std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    auto entity = std::make_shared<T>();
    entity->setId(id);
    for (const auto& field : fields)
        entity->fieldStore().setField(QString::fromLatin1(field.first), field.second);
    return entity;
}

// Users 1..N, each in one department, with one card and in two access groups.
const std::string& benchDocument()
{
    static const std::string text = [] {
        orvane::common::DataSet dataSet;
        orvane::common::DataSet::EntityMap entities;
        orvane::common::DataSet::RelationMap relations;
        for (int d = 1; d <= Departments; ++d)
            entities[EntityType(23)].insert(makeBenchEntity<Department>(d, {{"Name", QStringLiteral("Department %1").arg(d)}}));
        for (int g = 1; g <= Groups; ++g)
            entities[EntityType(1)].insert(makeBenchEntity<Group>(g, {{"Name", QStringLiteral("Group %1").arg(g)}}));
        int relationId = 1;
        const auto relation = [&](auto prototype, int first, int second) {
            prototype->setId(relationId++);
            return orvane::common::RelationWithKeys(prototype, first, second);
        };
        for (int u = 1; u <= Users; ++u) {
            entities[EntityType(63)].insert(makeBenchEntity<User>(
                u, {{"FirstName", QStringLiteral("First%1").arg(u)},
                    {"LastName", QStringLiteral("Last%1").arg(u)},
                    {"IsActive", u % 10 != 0},
                    {"BirthDate", QDate(1960, 1, 1).addDays(u % 15000)}}));
            entities[EntityType(19)].insert(makeBenchEntity<Card>(u, {{"Number", QStringLiteral("%1").arg(1000000 + u)}}));
            relations[RelationType(47)].insert(relation(std::make_shared<DepartmentUser>(), 1 + u % Departments, u));
            relations[RelationType(30)].insert(relation(std::make_shared<CardUser>(), u, u));
            relations[RelationType(12)].insert(relation(std::make_shared<GroupUser>(), 1 + u % Groups, u));
            relations[RelationType(12)].insert(relation(std::make_shared<GroupUser>(), 1 + (u * 7) % Groups, u));
        }
        dataSet.addEntities(entities);
        dataSet.addRelations(relations);
        std::ostringstream out;
        {
            cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
            ar.setNextName("dataSet");
            ar.startNode();
            orvane::serialization::saveDataSet(ar, dataSet);
            ar.finishNode();
        }
        return out.str();
    }();
    return text;
}

long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void BM_PlainDomParse(benchmark::State& state)
{
    const std::string& text = benchDocument();
    for (auto _ : state) {
        RAPIDJSON_NAMESPACE::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.counters["json_MiB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = double(peakRssKiB()) / 1024.0;
}

// The data set alone, so the manager's share of the load shows.
void BM_ReadDataSet(benchmark::State& state)
{
    const std::string& text = benchDocument();
    for (auto _ : state) {
        orvane::common::DataSet dataSet;
        sqnd::serialization::JsonInput input(text);
        auto& ar = input.archive();
        ar.setNextName("dataSet");
        ar.startNode();
        orvane::serialization::loadDataSet(ar, dataSet);
        ar.finishNode();
        benchmark::DoNotOptimize(dataSet.getEntities().size());
    }
    state.counters["peak_rss_MiB"] = double(peakRssKiB()) / 1024.0;
}

void BM_LoadIntoEntityManager(benchmark::State& state)
{
    const std::string& text = benchDocument();
    for (auto _ : state) {
        auto dataSet = std::make_shared<orvane::common::DataSet>();
        {
            sqnd::serialization::JsonInput input(text);
            auto& ar = input.archive();
            ar.setNextName("dataSet");
            ar.startNode();
            orvane::serialization::loadDataSet(ar, *dataSet);
            ar.finishNode();
        }
        orvane::client::EntityManager manager;
        manager.loadData(dataSet);
        benchmark::DoNotOptimize(manager.getRelationKeyMap().size());
    }
    state.counters["peak_rss_MiB"] = double(peakRssKiB()) / 1024.0;
}

} // namespace storebench

int main(int argc, char** argv)
{
    storebench::registerBenchTypes();
    storebench::benchDocument();
    benchmark::RegisterBenchmark("PlainDomParse", storebench::BM_PlainDomParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadDataSet", storebench::BM_ReadDataSet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadIntoEntityManager", storebench::BM_LoadIntoEntityManager)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
