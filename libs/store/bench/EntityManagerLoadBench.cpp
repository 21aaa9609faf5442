// Loads a data set of 100,000 users with departments, cards and access-group relations from
// JSON into an entity manager, beside a plain DOM parse of the same text.
#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/Json.h"
#include "libs/store/EntityManager.h"
#include "libs/entity/RelationEndTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetReader.h"
#include "serialization/values/DataSetSerialization.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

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

// Users 1..count, each in one department, with one card and in two access groups.
std::string makeDocument(int users, int departments, int groups)
{
    orvane::common::DataSet dataSet;
    orvane::common::DataSet::EntityMap entities;
    orvane::common::DataSet::RelationMap relations;
    for (int d = 1; d <= departments; ++d)
        entities[EntityType(23)].insert(makeBenchEntity<Department>(d, {{"Name", QStringLiteral("Department %1").arg(d)}}));
    for (int g = 1; g <= groups; ++g)
        entities[EntityType(1)].insert(makeBenchEntity<Group>(g, {{"Name", QStringLiteral("Group %1").arg(g)}}));
    int relationId = 1;
    const auto relation = [&](auto prototype, int first, int second) {
        prototype->setId(relationId++);
        return orvane::common::RelationWithKeys(prototype, first, second);
    };
    for (int u = 1; u <= users; ++u) {
        entities[EntityType(63)].insert(makeBenchEntity<User>(
            u, {{"FirstName", QStringLiteral("First%1").arg(u)},
                {"LastName", QStringLiteral("Last%1").arg(u)},
                {"IsActive", u % 10 != 0},
                {"BirthDate", QDate(1960, 1, 1).addDays(u % 15000)}}));
        entities[EntityType(19)].insert(makeBenchEntity<Card>(u, {{"Number", QStringLiteral("%1").arg(1000000 + u)}}));
        relations[RelationType(47)].insert(relation(std::make_shared<DepartmentUser>(), 1 + u % departments, u));
        relations[RelationType(30)].insert(relation(std::make_shared<CardUser>(), u, u));
        relations[RelationType(12)].insert(relation(std::make_shared<GroupUser>(), 1 + u % groups, u));
        relations[RelationType(12)].insert(relation(std::make_shared<GroupUser>(), 1 + (u * 7) % groups, u));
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
}

const std::string& benchDocument()
{
    static const std::string text = makeDocument(Users, Departments, Groups);
    return text;
}

// What a push carries: one user with its department, card and two groups, and their four relations.
const std::string& pushDocument()
{
    static const std::string text = makeDocument(1, 1, 2);
    return text;
}

// The steps a screen takes: the data set from the reply text, then into a manager.
std::shared_ptr<orvane::common::DataSet> readDataSet(const std::string& text)
{
    return orvane::serialization::DataSetReader::fromJson(text.data(), text.size(), "dataSet");
}

std::unique_ptr<orvane::client::EntityManager> loadIntoManager(const std::string& text)
{
    auto manager = std::make_unique<orvane::client::EntityManager>();
    manager->loadData(readDataSet(text));
    return manager;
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
    for (auto _ : state)
        benchmark::DoNotOptimize(readDataSet(text)->getEntities().size());
    state.counters["peak_rss_MiB"] = double(peakRssKiB()) / 1024.0;
}

void BM_LoadIntoEntityManager(benchmark::State& state)
{
    const std::string& text = benchDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadIntoManager(text)->getRelationKeyMap().size());
    state.counters["peak_rss_MiB"] = double(peakRssKiB()) / 1024.0;
}

void BM_LoadPushIntoEntityManager(benchmark::State& state)
{
    const std::string& text = pushDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadIntoManager(text)->getRelationKeyMap().size());
}

// Bytes the allocator hands out at the moment (all arenas, mapped chunks included).
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// The highest heap use while `work` runs, sampled by a second thread, above the use before it.
template<class Work>
double peakHeapAbove(Work work)
{
    const double base = heapBytes();
    std::atomic<bool> done{false};
    double peak = base;
    std::thread sampler([&] {
        while (!done.load()) {
            peak = std::max(peak, heapBytes());
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    work();
    const double last = heapBytes();
    done = true;
    sampler.join();
    peak = std::max(peak, last);
    return std::max(0.0, peak - base);
}

// Keeps the timings of the plain runs (or the medians of repeated runs) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            if (!aggregate && medians.count(name))
                continue;
            Timing& timing = aggregate ? medians[name] : plain[name];
            timing = {run.GetAdjustedCPUTime(), run.GetAdjustedRealTime(), run.time_unit};
        }
    }

    void printSummary() const
    {
        const auto timing = [this](const std::string& name) -> const Timing* {
            auto it = medians.find(name);
            if (it != medians.end())
                return &it->second;
            it = plain.find(name);
            return it == plain.end() ? nullptr : &it->second;
        };
        const Timing* parse = timing("PlainDomParse");
        if (!parse)
            return;
        std::printf("\nRatios to PlainDomParse (CPU time; wall time in brackets):\n");
        for (const char* name : {"ReadDataSet", "LoadIntoEntityManager"}) {
            if (const Timing* t = timing(name))
                std::printf("  %-24s %6.2f  (%6.2f)\n", name, t->cpu / parse->cpu, t->real / parse->real);
        }
        if (const Timing* push = timing("LoadPushIntoEntityManager")) {
            std::printf("  %-24s %.3f ms CPU per push-size data set\n", "LoadPushIntoEntityManager",
                        push->cpu * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                            / benchmark::GetTimeUnitMultiplier(push->unit));
        }
    }

private:
    struct Timing
    {
        double cpu = 0;
        double real = 0;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
    };
    std::map<std::string, Timing> plain;
    std::map<std::string, Timing> medians;
};

void printMemory()
{
    const std::string& text = benchDocument();
    const double documentBytes = double(text.size());
    const double dom = peakHeapAbove([&] {
        RAPIDJSON_NAMESPACE::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    });
    double held = 0;
    const double load = peakHeapAbove([&] {
        const double before = heapBytes();
        auto manager = loadIntoManager(text);
        held = heapBytes() - before;
    });
    const double MiB = 1024.0 * 1024.0;
    std::printf("\nMemory (heap peaks above the start; document %.1f MiB):\n", documentBytes / MiB);
    std::printf("  DOM parse peak             %8.1f MiB\n", dom / MiB);
    std::printf("  load peak                  %8.1f MiB\n", load / MiB);
    std::printf("  added over the DOM parse   %8.1f MiB = %.2f x document\n", (load - dom) / MiB,
                (load - dom) / documentBytes);
    std::printf("  held by the loaded manager %8.1f MiB = %.2f x document\n", held / MiB, held / documentBytes);
}

} // namespace storebench

int main(int argc, char** argv)
{
    storebench::registerBenchTypes();
    storebench::benchDocument();
    storebench::pushDocument();
    benchmark::RegisterBenchmark("PlainDomParse", storebench::BM_PlainDomParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadDataSet", storebench::BM_ReadDataSet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadIntoEntityManager", storebench::BM_LoadIntoEntityManager)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadPushIntoEntityManager", storebench::BM_LoadPushIntoEntityManager)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    storebench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    storebench::printMemory();
    benchmark::Shutdown();
    return 0;
}
