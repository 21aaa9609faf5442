#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

class QThread;

namespace sqnd::common {

// Times one stage of a job. A section starts when it is created and ends when its
// last owner releases it; a child hands its result to its parent, a root prints its tree
// to the debug log as "[BENCHMARK] " lines.
class BenchSection
{
public:
    // One ended section, or several of the same name merged into one.
    class Result
    {
    public:
        using Children = std::map<QString, std::shared_ptr<Result>>;

        Result(const QString& name, std::chrono::microseconds elapsed, const Children& children);

        // Adds another result of the same name: totals and counts add up, children merge by name.
        void merge(std::shared_ptr<Result> other);
        // Writes this result and, below it, its children to the debug log.
        void print(int depth);

        QString name;
        double total = 0; // microseconds
        int count = 1;
        Children children;
        std::mutex mutex;
        QThread* thread = nullptr;
    };

    // 100-nanosecond ticks of the wall clock.
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;

    BenchSection(const QString& name, std::shared_ptr<BenchSection> parent);
    BenchSection(std::shared_ptr<BenchSection> parent, const QString& name);
    ~BenchSection();

    BenchSection(const BenchSection&) = delete;
    BenchSection& operator=(const BenchSection&) = delete;

    // Takes the result of a child that has ended.
    void addResult(std::shared_ptr<Result> result);

private:
    // Declared first, so it is released last: ending a child may end its parent in turn.
    std::shared_ptr<BenchSection> parent;
    std::chrono::time_point<std::chrono::system_clock, Ticks> start;
    QString name;
    Result::Children children;
    std::mutex mutex;
};

} // namespace sqnd::common
