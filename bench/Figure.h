#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

/// Each `*Bench.cpp` is a program of its own, so that it starts with fresh singletons:
///
///     int main() {
///         Bench::compareTimes("table lookup", 1.5, [&] { ...ours... }, [&] { ...the floor... });
///         return Bench::exitCode();
///     }
///
/// A program prints only its figures. Of what the game logs and prints, only its complaints (errors and warnings) show,
/// on the standard error: those it logs at once, those it prints when the program calls `exitCode`.
namespace Bench {

using benchmark::DoNotOptimize;
using Work = std::function<void()>;

/// Prints a figure beside its floor. A floor of 0 allows only 0.
void report(std::string_view name, double ours, double floor, std::string_view unit, double limit);
/// Prints a figure that has no limit.
void note(std::string_view name, double value, std::string_view unit);

/// The seconds that one run of the work takes at best. Give very short work a loop of its own.
double secondsOf(const Work& work);
/// Times both in turns, so that a busy machine slows them alike, and reports the best run of each.
void compareTimes(std::string_view name, double limit, const Work& ours, const Work& floor);

/// 1 once a ratio was over its limit.
int exitCode();

}  // namespace Bench
