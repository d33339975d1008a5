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
};

std::vector<Goal>& Goals() {
    static std::vector<Goal> goals;
    return goals;
}

// Keeps the time of one iteration of every benchmark while the console shows them as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> micros;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            micros[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations) * 1e6;
        }
    }
};

std::string Time(double us) {
    char text[32];
    if (us >= 1000) std::snprintf(text, sizeof text, "%.2f ms", us / 1000);
    else if (us >= 1) std::snprintf(text, sizeof text, "%.2f us", us);
    else std::snprintf(text, sizeof text, "%.1f ns", us * 1000);
    return text;
}

} // namespace

int CompareWith(const char* subject, const char* baseline, double maxRatio, const char* what) {
    Goals().push_back({subject, baseline, what, maxRatio, 0});
    return 0;
}

int LimitTo(const char* subject, double maxMicroseconds, const char* what) {
    Goals().push_back({subject, "", what, 0, maxMicroseconds});
    return 0;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool printedHeader = false;
    for (const Goal& goal : Goals()) {
        auto subject = reporter.micros.find(goal.subject);
        if (subject == reporter.micros.end()) continue; // filtered out
        if (!printedHeader) {
            std::printf("\n%-44s %12s %12s %8s %8s\n", "goal", "figure", "baseline", "ratio",
                        "limit");
            printedHeader = true;
        }
        if (goal.baseline.empty()) {
            bool met = subject->second <= goal.maxMicroseconds;
            std::printf("%-44s %12s %12s %8s %8s %s\n", goal.what.c_str(),
                        Time(subject->second).c_str(), "-", "-",
                        Time(goal.maxMicroseconds).c_str(), met ? "met" : "MISSED");
            continue;
        }
        auto baseline = reporter.micros.find(goal.baseline);
        if (baseline == reporter.micros.end() || baseline->second <= 0) {
            std::printf("%-44s %12s  (baseline %s not run)\n", goal.what.c_str(),
                        Time(subject->second).c_str(), goal.baseline.c_str());
            continue;
        }
        double ratio = subject->second / baseline->second;
        char limit[16];
        std::snprintf(limit, sizeof limit, "%.0fx", goal.maxRatio);
        std::printf("%-44s %12s %12s %7.2fx %8s %s\n", goal.what.c_str(),
                    Time(subject->second).c_str(), Time(baseline->second).c_str(), ratio, limit,
                    ratio <= goal.maxRatio ? "met" : "MISSED");
    }
    return 0;
}
