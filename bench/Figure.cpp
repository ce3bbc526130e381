#include "Figure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>

#include "engine/base/Log.h"

namespace Bench {
namespace {

using Timer = std::chrono::steady_clock;

constexpr int kFewestRuns = 7;
constexpr std::chrono::milliseconds kLeastTime{600};
constexpr double kNever = std::numeric_limits<double>::infinity();

bool anyOverLimit = false;

bool isErrorOrWarning(std::string_view line) {
    const auto startsWith = [line](std::string_view word) {
        return line.size() >= word.size() &&
               std::equal(word.begin(), word.end(), line.begin(), [](char ours, char theirs) {
                   return ours == std::tolower(static_cast<unsigned char>(theirs));
               });
    };
    return startsWith("[error") || startsWith("[warning");
}

/// The standard output as the program found it, kept for the figures alone.
std::FILE* keepOnlyFigures() {
    std::FILE* figures = ::fdopen(::dup(STDOUT_FILENO), "w");
    std::setvbuf(figures, nullptr, _IOLBF, BUFSIZ);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);
    Tavin::Log::connect(Tavin::Log::Output::StandardError, [](const std::string& line) {
        if (!isErrorOrWarning(line)) return;
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    });
    return figures;
}

// Before main, so that nothing the game says comes first.
std::FILE* const figures = keepOnlyFigures();

double timeOnce(const Work& work) {
    const auto start = Timer::now();
    work();
    return std::chrono::duration<double>(Timer::now() - start).count();
}

void repeat(const Work& run) {
    const auto end = Timer::now() + kLeastTime;
    for (int runs = 0; runs < kFewestRuns || Timer::now() < end; ++runs) run();
}

}  // namespace

void report(std::string_view name, double ours, double floor, std::string_view unit, double limit) {
    const double ratio = ours == floor ? 1 : ours / floor;
    const bool isOver = !(ratio <= limit);
    anyOverLimit |= isOver;
    fmt::print(figures, "{:<52} ours {:>11.2f} {:<7} floor {:>11.2f} {:<7} ratio {:>6.2f}  limit {:>5.2f}{}\n", name,
               ours, unit, floor, unit, ratio, limit, isOver ? "  OVER" : "");
}

void note(std::string_view name, double value, std::string_view unit) {
    fmt::print(figures, "{:<52} ours {:>11.2f} {}\n", name, value, unit);
}

double secondsOf(const Work& work) {
    double best = kNever;
    repeat([&] { best = std::min(best, timeOnce(work)); });
    return best;
}

void compareTimes(std::string_view name, double limit, const Work& ours, const Work& floor) {
    double oursBest = kNever;
    double floorBest = kNever;
    repeat([&] {
        oursBest = std::min(oursBest, timeOnce(ours));
        floorBest = std::min(floorBest, timeOnce(floor));
    });
    report(name, oursBest * 1e6, floorBest * 1e6, "us", limit);
}

int exitCode() {
    return anyOverLimit ? 1 : 0;
}

}  // namespace Bench
