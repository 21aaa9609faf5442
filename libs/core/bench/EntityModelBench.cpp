// An entity model over 100,000 users with four columns in a table view, beside a plain table
// model over the same rows as strings: build and first paint, sorting by name, a filter change.
// The ratios entity model / plain model are printed after the runs.
#include "libs/core/columns/EntityFieldColumn.h"
#include "libs/core/models/EntityModel.h"
#include "libs/core/models/EntityModelFilter.h"
#include "libs/entity/User.h"
#include "libs/store/EntityManager.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace corebench {

using orvane::client::EntityManager;
using orvane::client::core::AbstractFieldColumn;
using orvane::client::core::EntityFieldColumn;
using orvane::client::core::EntityModel;
using orvane::client::core::EntityModelColumn;
using orvane::client::core::EntityModelFilter;
using orvane::client::core::FilterUpdate;
using orvane::db::User;

constexpr int Users = 100000;
// The filter keeps the names that contain this text (about a tenth of them).
const QString FilterText = QStringLiteral("7");

struct Data
{
    std::shared_ptr<EntityManager> manager = std::make_shared<EntityManager>();
    EntityModel::EntityList users;
    std::vector<QStringList> rows;
};

const Data& data()
{
    static const Data built = [] {
        Data result;
        QRandomGenerator random(23);
        result.users.reserve(Users);
        result.rows.reserve(Users);
        for (int i = 0; i < Users; ++i) {
            auto user = std::make_shared<User>();
            user->setId(i + 1);
            const QString name = QStringLiteral("User %1").arg(random.bounded(1000000), 6, 10, QLatin1Char('0'));
            user->setDisplayName(name);
            user->setUserId(QString::number(i + 1));
            user->setEmail(QStringLiteral("user%1@example.com").arg(i + 1));
            user->setIsActive(i % 3 != 0);
            result.manager->add(User::TypeId, user);
            result.users.append(user);
            result.rows.push_back({name, QString::number(i + 1), user->getEmail(), user->getIsActive() ? "Yes" : "No"});
        }
        return result;
    }();
    return built;
}

// The plain reference: rows of four strings, sorted by a stable sort of the rows.
class PlainTableModel : public QAbstractTableModel
{
public:
    explicit PlainTableModel(std::vector<QStringList> rows)
        : rows(std::move(rows))
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return rows[static_cast<size_t>(index.row())][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList titles{"Name", "User ID", "E-mail", "Active"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return titles.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    void sort(int column, Qt::SortOrder order) override
    {
        const QModelIndexList persistent = persistentIndexList();
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<size_t> order_(rows.size());
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = i;
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
            const int byText = QString::compare(rows[a][column], rows[b][column], Qt::CaseInsensitive);
            return order == Qt::AscendingOrder ? byText < 0 : byText > 0;
        });
        std::vector<QStringList> sorted;
        sorted.reserve(rows.size());
        std::vector<int> newRow(rows.size());
        for (size_t i = 0; i < order_.size(); ++i) {
            sorted.push_back(std::move(rows[order_[i]]));
            newRow[order_[i]] = static_cast<int>(i);
        }
        rows = std::move(sorted);
        QModelIndexList updated;
        for (const QModelIndex& index : persistent)
            updated.append(this->index(newRow[static_cast<size_t>(index.row())], index.column()));
        changePersistentIndexList(persistent, updated);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    std::vector<QStringList> rows;
};

class NameContainsFilter : public EntityModelFilter
{
public:
    void setText(const QString& newText)
    {
        text = newText;
        emit changed();
    }
    bool filterAcceptsEntity(const std::shared_ptr<orvane::db::Entity>& entity) const override
    {
        return static_cast<const User&>(*entity).getDisplayName().contains(text, Qt::CaseInsensitive);
    }
    bool isFilterEmpty() const override { return text.isEmpty(); }

private:
    QString text;
};

std::unique_ptr<EntityModel> makeEntityModel()
{
    auto model = std::make_unique<EntityModel>(
        data().manager,
        QList<EntityModelColumn*>{
            new EntityFieldColumn(QStringLiteral("Name"), User::DisplayName, AbstractFieldColumn::StringDisplay()),
            new EntityFieldColumn(QStringLiteral("User ID"), User::UserId, AbstractFieldColumn::NumericDisplay()),
            new EntityFieldColumn(QStringLiteral("E-mail"), User::Email,
                                  AbstractFieldColumn::StringDisplayWithPlacholder(QStringLiteral("No e-mail"))),
            new EntityFieldColumn(QStringLiteral("Active"), User::IsActive,
                                  AbstractFieldColumn::BooleanDisplay(QStringLiteral("Yes"), QStringLiteral("No"),
                                                                      QString(), QString()))});
    model->addEntitiesGeneric(data().users);
    return model;
}

std::unique_ptr<QTableView> makeView(QAbstractItemModel* model)
{
    auto view = std::make_unique<QTableView>();
    view->resize(1200, 800);
    view->setModel(model);
    return view;
}

void paint(QTableView& view)
{
    benchmark::DoNotOptimize(view.grab().cacheKey());
}

void BM_BuildAndFirstPaint_Entity(benchmark::State& state)
{
    data();
    for (auto _ : state) {
        auto model = makeEntityModel();
        auto view = makeView(model.get());
        paint(*view);
    }
}

void BM_BuildAndFirstPaint_Plain(benchmark::State& state)
{
    data();
    for (auto _ : state) {
        auto model = std::make_unique<PlainTableModel>(data().rows);
        auto view = makeView(model.get());
        paint(*view);
    }
}

// Each iteration sorts by name both ways, with the view attached.
void BM_SortByName_Entity(benchmark::State& state)
{
    auto model = makeEntityModel();
    auto view = makeView(model.get());
    for (auto _ : state) {
        model->sort(0, Qt::AscendingOrder);
        model->sort(0, Qt::DescendingOrder);
    }
}

void BM_SortByName_Plain(benchmark::State& state)
{
    auto model = std::make_unique<PlainTableModel>(data().rows);
    auto view = makeView(model.get());
    for (auto _ : state) {
        model->sort(0, Qt::AscendingOrder);
        model->sort(0, Qt::DescendingOrder);
    }
}

// Each iteration narrows to the names containing the text and widens again, with the view attached.
void BM_FilterChange_Entity(benchmark::State& state)
{
    auto model = makeEntityModel();
    NameContainsFilter filter;
    model->addEntityFilter(&filter, FilterUpdate::Immediate, 0);
    auto view = makeView(model.get());
    for (auto _ : state) {
        filter.setText(FilterText);
        filter.setText(QString());
    }
}

void BM_FilterChange_Plain(benchmark::State& state)
{
    auto model = std::make_unique<PlainTableModel>(data().rows);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model.get());
    proxy.setFilterKeyColumn(0);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto view = makeView(&proxy);
    for (auto _ : state) {
        proxy.setFilterFixedString(FilterText);
        proxy.setFilterFixedString(QString());
    }
}

// Collects the mean real time per benchmark so the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        std::printf("\nRatio entity model / plain model (median of the runs):\n");
        for (const char* name : {"BuildAndFirstPaint", "SortByName", "FilterChange"}) {
            const double entity = median(std::string(name) + "_Entity");
            const double plain = median(std::string(name) + "_Plain");
            if (entity > 0 && plain > 0)
                std::printf("  %-20s %8.1f ms / %8.1f ms = %.2fx\n", name, entity, plain, entity / plain);
        }
    }

private:
    double median(const std::string& prefix) const
    {
        for (const auto& entry : times) {
            if (entry.first.rfind(prefix, 0) != 0)
                continue;
            std::vector<double> values = entry.second;
            std::sort(values.begin(), values.end());
            return values.empty() ? 0 : values[values.size() / 2];
        }
        return 0;
    }

    std::map<std::string, std::vector<double>> times;
};

} // namespace corebench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corebench::data();
    using namespace corebench;
    for (const auto& entry : std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BuildAndFirstPaint_Entity", BM_BuildAndFirstPaint_Entity},
             {"BuildAndFirstPaint_Plain", BM_BuildAndFirstPaint_Plain},
             {"SortByName_Entity", BM_SortByName_Entity},
             {"SortByName_Plain", BM_SortByName_Plain},
             {"FilterChange_Entity", BM_FilterChange_Entity},
             {"FilterChange_Plain", BM_FilterChange_Plain}})
        benchmark::RegisterBenchmark(entry.first, entry.second)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
