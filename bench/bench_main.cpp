// The main of every benchmark program: runs the benchmarks as usual, then prints the goals
// registered with compare.h, each figure beside its baseline from the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "compare.h"

namespace {

struct Goal {
    std::string subject, baseline, what;
    double maxRatio;        // when there is a baseline
    double maxMicroseconds; // when there is none
    std::string counter;    // a counter's figure instead of a time, with maxMicroseconds its limit
};

std::vector<Goal>& Goals() {
    static std::vector<Goal> goals;
    return goals;
}

// Keeps the time of one iteration of every benchmark, real and processor time, while the
// console shows them as usual. With repetitions the median stands for the benchmark.
struct Figure {
    double real = 0, cpu = 0;
    std::map<std::string, double> counters;
};

class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, Figure> figures;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            if (!median && medians.count(name)) continue;
            if (median) medians[name] = true;
            const double iterations = static_cast<double>(run.iterations);
            Figure figure{run.real_accumulated_time / iterations * 1e6,
                          run.cpu_accumulated_time / iterations * 1e6,
                          {}};
            for (const auto& [counter, value] : run.counters)
                figure.counters[counter] = value.value;
            figures[name] = figure;
        }
    }

  private:
    std::map<std::string, bool> medians;
};

std::string Time(double us) {
    char text[32];
    if (us >= 1000)
        std::snprintf(text, sizeof text, "%.2f ms", us / 1000);
    else if (us >= 1)
        std::snprintf(text, sizeof text, "%.2f us", us);
    else
        std::snprintf(text, sizeof text, "%.1f ns", us * 1000);
    return text;
}

} // namespace

int CompareWith(const char* subject, const char* baseline, double maxRatio, const char* what) {
    Goals().push_back({subject, baseline, what, maxRatio, 0, ""});
    return 0;
}

int LimitTo(const char* subject, double maxMicroseconds, const char* what) {
    Goals().push_back({subject, "", what, 0, maxMicroseconds, ""});
    return 0;
}

int LimitCounter(const char* subject, const char* counter, double maximum, const char* what) {
    Goals().push_back({subject, "", what, 0, maximum, counter});
    return 0;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Goals are judged on processor time: on a shared machine the real time also counts
    // the time other programs had the processor. Real times are shown beside it.
    bool printedHeader = false;
    for (const Goal& goal : Goals()) {
        auto subject = reporter.figures.find(goal.subject);
        if (subject == reporter.figures.end()) continue; // filtered out
        if (!printedHeader) {
            std::printf("\n%-42s %11s %11s %7s %7s %11s\n", "goal (processor time)", "figure",
                        "baseline", "ratio", "limit", "real ratio");
            printedHeader = true;
        }
        const Figure& s = subject->second;
        if (!goal.counter.empty()) {
            auto value = s.counters.find(goal.counter);
            const double v = value == s.counters.end() ? -1 : value->second;
            std::printf("%-42s %11.0f %11s %7s %7.0f %11s  %s\n", goal.what.c_str(), v, "-", "-",
                        goal.maxMicroseconds, "-",
                        v >= 0 && v <= goal.maxMicroseconds ? "met" : "MISSED");
            continue;
        }
        if (goal.baseline.empty()) {
            bool met = s.cpu <= goal.maxMicroseconds;
            std::printf("%-42s %11s %11s %7s %7s %11s  %s (real %s)\n", goal.what.c_str(),
                        Time(s.cpu).c_str(), "-", "-", Time(goal.maxMicroseconds).c_str(), "-",
                        met ? "met" : "MISSED", Time(s.real).c_str());
            continue;
        }
        auto baseline = reporter.figures.find(goal.baseline);
        if (baseline == reporter.figures.end() || baseline->second.cpu <= 0) {
            std::printf("%-42s %11s  (baseline %s not run)\n", goal.what.c_str(),
                        Time(s.cpu).c_str(), goal.baseline.c_str());
            continue;
        }
        const Figure& b = baseline->second;
        const double ratio = s.cpu / b.cpu;
        char limit[16], real[16];
        std::snprintf(limit, sizeof limit, "%gx", goal.maxRatio);
        std::snprintf(real, sizeof real, "%.2fx", b.real > 0 ? s.real / b.real : 0.0);
        std::printf("%-42s %11s %11s %6.2fx %7s %11s  %s\n", goal.what.c_str(), Time(s.cpu).c_str(),
                    Time(b.cpu).c_str(), ratio, limit, real,
                    ratio <= goal.maxRatio ? "met" : "MISSED");
    }
    return 0;
}
