#include "Figure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace Bench {
namespace {

using Timer = std::chrono::steady_clock;

constexpr int kFewestRuns = 7;
constexpr std::chrono::milliseconds kLeastTime{600};
constexpr double kNever = std::numeric_limits<double>::infinity();

bool anyOverLimit = false;

std::string lowercase(std::string_view text) {
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// A line in which the game complains, in any of the forms that its lines take, as the tour counts them:
/// "[Error][...] ...", "[ERROR] ...", "[Warning]...", "Error: ...", "error: ...", "WARNING ...", "FATAL ERROR ...".
bool isComplaint(std::string_view line) {
    const std::string lower = lowercase(line);
    return lower.find("[error") != std::string::npos || lower.find("[warning") != std::string::npos ||
           lower.starts_with("error") || lower.starts_with("warning") || lower.starts_with("fatal");
}

/// Shows the lines of that text in which the game complains.
void showComplaints(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (const std::string_view line = text.substr(0, end); isComplaint(line)) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::fflush(stderr);
}

/// What the game prints on the standard output waits here for the end, when its complaints are shown.
std::FILE* printed = nullptr;

/// The standard output as the program found it, kept for the figures alone.
std::FILE* keepOnlyFigures() {
    std::FILE* figures = ::fdopen(::dup(STDOUT_FILENO), "w");
    std::setvbuf(figures, nullptr, _IOLBF, BUFSIZ);
    printed = std::tmpfile();
    if (printed) ::dup2(::fileno(printed), STDOUT_FILENO);
    Tavin::Log::connect(Tavin::Log::Output::StandardError, [](const std::string& text) { showComplaints(text); });
    return figures;
}

// Before main, so that nothing the game says comes first.
std::FILE* const figures = keepOnlyFigures();

void showPrintedComplaints() {
    std::fflush(stdout);
    if (!printed) return;
    std::rewind(printed);
    char* line = nullptr;
    std::size_t capacity = 0;
    for (ssize_t length; (length = ::getline(&line, &capacity, printed)) > 0;) {
        showComplaints({line, static_cast<std::size_t>(length)});
    }
    std::free(line);
}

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
    showPrintedComplaints();
    return anyOverLimit ? 1 : 0;
}

}  // namespace Bench
