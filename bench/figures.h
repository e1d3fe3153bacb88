// The figures `./run bench` ends with: each one a value taken from the benchmarks of this run,
// printed as "bench NAME VALUE" with its goal beside it. Files add their own figures at start-up,
// the way they add their benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/measure.h"

namespace bench {

// The console table as usual, plus each benchmark's fastest and median CPU seconds per
// iteration, by "function/args".
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that piped output has clean "bench" lines.
    FigureReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
            double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name == kSlowest)
                for (const auto& [name, counter] : run.counters) counters_[key + ":max:" + name] = counter.value;
            if (aggregate && run.aggregate_name == "median") median_[key] = seconds;
            if (aggregate && run.aggregate_name != kFastest) continue;
            seconds_[key] = seconds;
            wall_[key] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) counters_[key + ":" + name] = counter.value;
        }
    }
    // A counter of the fastest repetition, by "function/args:counter", or of the slowest, by
    // "function/args:max:counter".
    std::optional<double> counter(const std::string& key) const { return find(counters_, key); }
    // CPU seconds per iteration of the fastest repetition, or the median one.
    std::optional<double> seconds(const std::string& key) const { return find(seconds_, key); }
    std::optional<double> medianSeconds(const std::string& key) const { return find(median_, key); }
    // Wall seconds per iteration of the fastest repetition.
    std::optional<double> wallSeconds(const std::string& key) const { return find(wall_, key); }

private:
    static std::optional<double> find(const std::map<std::string, double>& from, const std::string& key) {
        auto it = from.find(key);
        if (it == from.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, double> seconds_;
    std::map<std::string, double> median_;
    std::map<std::string, double> wall_;
    std::map<std::string, double> counters_;
};

using FigureValue = std::function<std::optional<double>(const FigureReporter&)>;

struct Goal {
    enum class Kind { AtMost, AtLeast } kind;
    double value;
    bool met(double v) const { return kind == Kind::AtMost ? v <= value : v >= value; }
};
inline Goal atMost(double v) { return {Goal::Kind::AtMost, v}; }
inline Goal atLeast(double v) { return {Goal::Kind::AtLeast, v}; }

struct Figure {
    std::string name;
    Goal goal;
    FigureValue value;
};

inline std::vector<Figure>& registeredFigures() {
    static std::vector<Figure> figures;
    return figures;
}

// Adds figures at start-up: `const bench::AddFigures added{{...}, ...};` at namespace scope.
struct AddFigures {
    AddFigures(std::initializer_list<Figure> figures) {
        for (const Figure& f : figures) registeredFigures().push_back(f);
    }
};

// The fastest repetitions of two benchmarks, one over the other.
inline FigureValue ratio(std::string ours, std::string plain) {
    return [ours, plain](const FigureReporter& r) -> std::optional<double> {
        auto a = r.seconds(ours), b = r.seconds(plain);
        if (!a || !b || *b <= 0) return std::nullopt;
        return *a / *b;
    };
}

// The same on the wall clock, for runs that wait on other processes.
inline FigureValue wallRatio(std::string ours, std::string plain) {
    return [ours, plain](const FigureReporter& r) -> std::optional<double> {
        auto a = r.wallSeconds(ours), b = r.wallSeconds(plain);
        if (!a || !b || *b <= 0) return std::nullopt;
        return *a / *b;
    };
}

// Milliseconds per iteration of a benchmark's median repetition: what a frame costs on this
// machine as it is loaded now.
inline FigureValue medianMilliseconds(std::string name) {
    return [name](const FigureReporter& r) -> std::optional<double> {
        auto s = r.medianSeconds(name);
        if (!s) return std::nullopt;
        return *s * 1000;
    };
}

}  // namespace bench
