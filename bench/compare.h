// Goals for the benchmarks: a figure measured against a baseline measured in the same run
// (a ratio it must stay within), or against a fixed time. bench_main.cpp prints them all
// after the runs, each beside its baseline, with the ratio and whether the goal was met.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen/screen.h"

// `subject` and `baseline` are benchmark names as Google Benchmark prints them.
int CompareWith(const char* subject, const char* baseline, double maxRatio, const char* what);
int LimitTo(const char* subject, double maxMicroseconds, const char* what);
// A figure the benchmark reports as a counter (bytes, say) rather than a time.
int LimitCounter(const char* subject, const char* counter, double maximum, const char* what);

#define QUOR_CAT2(a, b) a##b
#define QUOR_CAT(a, b) QUOR_CAT2(a, b)
// Registers a goal at start-up, next to the benchmarks it is about.
#define GOAL_RATIO(subject, baseline, maxRatio, what)                                              \
    static const int QUOR_CAT(goal_, __LINE__) = CompareWith(subject, baseline, maxRatio, what)
#define GOAL_TIME(subject, maxMicroseconds, what)                                                  \
    static const int QUOR_CAT(goal_, __LINE__) = LimitTo(subject, maxMicroseconds, what)
#define GOAL_COUNTER(subject, counter, maximum, what)                                              \
    static const int QUOR_CAT(goal_, __LINE__) = LimitCounter(subject, counter, maximum, what)

// The common baseline: the first `bytes` of the frame buffer overwritten by one memcpy.
inline void MemcpyIntoFrame(benchmark::State& state, size_t bytes) {
    static uint8_t source[ScreenWidth * ScreenHeight];
    std::memset(source, 7, sizeof source);
    for (auto _ : state) {
        std::memcpy(ScreenPixels, source, bytes);
        benchmark::ClobberMemory();
    }
}
