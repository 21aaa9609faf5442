#include "libs/tasks/BenchSection.h"

#include <QDebug>
#include <QMessageLogger>
#include <QThread>

namespace sqnd::common {

BenchSection::Result::Result(const QString& name, std::chrono::microseconds elapsed, const Children& children)
    : name(name)
    , total(static_cast<double>(elapsed.count()))
    , count(1)
    , children(children)
    , thread(QThread::currentThread())
{
}

void BenchSection::Result::merge(std::shared_ptr<Result> other)
{
    if (!other || other.get() == this)
        return;
    // Totals are added under the lock too, so children of one section may end on different threads.
    std::lock_guard<std::mutex> lock(mutex);
    total += other->total;
    count += other->count;
    for (const auto& entry : other->children) {
        auto found = children.find(entry.first);
        if (found == children.end())
            children.emplace(entry.first, entry.second);
        else
            found->second->merge(entry.second);
    }
}

void BenchSection::Result::print(int depth)
{
    QString prefix = QStringLiteral("[BENCHMARK] ");
    if (depth > 0) {
        for (int i = 0; i < depth - 1; ++i)
            prefix += QStringLiteral("   ");
        prefix += QStringLiteral("|_ ");
    }
    std::lock_guard<std::mutex> lock(mutex);
    QMessageLogger().debug() << prefix << name << ": " << QString::number(total / 1000, 'f', 0) << "ms"
                             << QString::number(static_cast<double>(count), 'f', 0) << "parts" << thread;
    for (const auto& entry : children)
        entry.second->print(depth + 1);
}

BenchSection::BenchSection(const QString& name, std::shared_ptr<BenchSection> parent)
    : parent(std::move(parent))
    , start(std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()))
    , name(name)
{
}

BenchSection::BenchSection(std::shared_ptr<BenchSection> parent, const QString& name)
    : BenchSection(name, std::move(parent))
{
}

BenchSection::~BenchSection()
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    const std::chrono::microseconds elapsed((now - start).count() / 10);
    auto result = std::make_shared<Result>(name, elapsed, children);
    if (parent)
        parent->addResult(result);
    else
        result->print(0);
}

void BenchSection::addResult(std::shared_ptr<Result> result)
{
    if (!result)
        return;
    // A child holds its parent alive, so this section cannot be ending now; the lock only
    // keeps children that end on different threads apart.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = children.find(result->name);
    if (found == children.end())
        children.emplace(result->name, result);
    else
        found->second->merge(result);
}

} // namespace sqnd::common
