// The program's start-up beside two yardsticks, timed to the first paint.
//
//   bench_compare_startup [RUNS]
//
// Runs, offscreen and in the sample folder, one warm-up run of each and then
// RUNS rounds (21 by default) of all three, in an order that turns by one
// each round:
//   bench_startup          the real start-up, to the entry window's first
//                          paint;
//   bench_startup_minimal  one empty window of the entry window's size;
//   bench_startup_work     the work the start-up cannot do without (fonts,
//                          question 1's pictures, a hidden window with a menu
//                          bar), then a window of that size with the entry
//                          window's texts.
// Each program reports the time from its start (the moment it is spawned
// here) to its first paint, and ends there; its peak resident memory comes
// from the kernel when it has ended. Prints the medians, the ratios of the
// program's medians to the yardsticks' and the quartiles of the per-round
// ratios, and exits non-zero when a ratio misses its goal: time against the
// work yardstick, peak memory against the empty window.

#include "first_paint.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr double kTimeGoal = 1.25; // program / work yardstick
constexpr double kMemoryGoal = 1.3; // program / empty window

struct Sample {
    double ms = 0;
    long kb = 0;
};

struct Painted {
    int width = 0;
    int height = 0;
    Sample sample;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench_compare_startup: %s\n", what.c_str());
    std::exit(2);
}

// Runs `program` with `args` to its first paint.
Painted runOnce(const std::string& program, const std::vector<std::string>& args)
{
    int out[2];
    if (pipe(out) != 0)
        fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // What the program says on standard error is shown only when it fails.
    const std::string errors = "/tmp/bench_compare_startup." + std::to_string(getpid()) + ".stderr";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind(std::string(kStartTimeVariable) + "=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The start time goes in last, as close to the spawn as it can be.
    env.push_back(std::string(kStartTimeVariable) + "=" + std::to_string(monotonicNs()));
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        fail("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            output.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("wait4");
    const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (failed || output.find("painted ") == std::string::npos) {
        std::ifstream said(errors);
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(said), {}).c_str());
    }
    unlink(errors.c_str());
    if (failed)
        fail(program + " failed (status " + std::to_string(status) + ")");

    Painted painted;
    long long us = -1;
    const std::size_t at = output.find("painted ");
    if (at == std::string::npos
        || std::sscanf(output.c_str() + at, "painted %d %d %lld", &painted.width, &painted.height, &us) != 3 || us < 0)
        fail(program + " ended without reporting its first paint");
    painted.sample = {double(us) / 1000.0, usage.ru_maxrss};
    return painted;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

std::string directory(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    if (runs < 1)
        fail("usage: bench_compare_startup [RUNS]");
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        fail("cannot find its own folder");
    const std::string folder = directory(std::string(self, std::size_t(length)));
    if (chdir(LOVIRANA_SAMPLE_DIR) != 0)
        fail(std::string("cannot enter ") + LOVIRANA_SAMPLE_DIR);

    struct Program {
        const char* label;
        std::string path;
        std::vector<std::string> args;
        std::vector<Sample> samples;
    };
    std::array<Program, 3> programs{{
        {"lovirana, in sample/", folder + "/bench_startup", {}, {}},
        {"empty window", folder + "/bench_startup_minimal", {}, {}},
        {"the work start-up must do", folder + "/bench_startup_work", {}, {}},
    }};
    for (const Program& p : programs) {
        if (access(p.path.c_str(), X_OK) != 0)
            fail("missing " + p.path + " (build the bench targets first)");
    }

    // The warm-up run of the program also gives the entry window's size.
    const Painted entry = runOnce(programs[0].path, {});
    for (std::size_t i = 1; i < programs.size(); ++i) {
        programs[i].args = {std::to_string(entry.width), std::to_string(entry.height)};
        runOnce(programs[i].path, programs[i].args);
    }

    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[(k + std::size_t(round)) % programs.size()];
            p.samples.push_back(runOnce(p.path, p.args).sample);
        }
    }

    const auto column = [](const Program& p, bool memory) {
        std::vector<double> values;
        for (const Sample& s : p.samples)
            values.push_back(memory ? double(s.kb) : s.ms);
        return values;
    };
    // The program's time over the yardstick's in each round.
    const auto roundRatios = [&](const Program& yardstick) {
        std::vector<double> ratios;
        for (std::size_t r = 0; r < std::size_t(runs); ++r)
            ratios.push_back(programs[0].samples[r].ms / yardstick.samples[r].ms);
        return ratios;
    };

    std::printf("Start-up to the first paint, offscreen, windows of %d x %d, %d rounds:\n", entry.width, entry.height,
                runs);
    std::printf("  %-27s %9s %18s %12s\n", "", "median", "quartiles", "peak RSS");
    for (const Program& p : programs) {
        const std::vector<double> ms = column(p, false);
        std::printf("  %-27s %6.1f ms %7.1f to %5.1f ms %9.0f kB\n", p.label, median(ms), quantile(ms, 0.25),
                    quantile(ms, 0.75), median(column(p, true)));
    }

    const double programMs = median(column(programs[0], false));
    const double programKb = median(column(programs[0], true));
    bool met = true;
    const auto verdict = [&met](double ratio, double goal) {
        char text[48];
        std::snprintf(text, sizeof text, " (goal <= %.2f: %s)", goal, ratio <= goal ? "met" : "MISSED");
        met = met && ratio <= goal;
        return std::string(text);
    };
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Program& y = programs[i];
        const double time = programMs / median(column(y, false));
        const double memory = programKb / median(column(y, true));
        const std::vector<double> rounds = roundRatios(y);
        std::printf("lovirana / %s:\n  time %.3f%s, per round %.2f to %.2f (quartiles); peak memory %.3f%s\n", y.label,
                    time, i == 2 ? verdict(time, kTimeGoal).c_str() : "", quantile(rounds, 0.25),
                    quantile(rounds, 0.75), memory, i == 1 ? verdict(memory, kMemoryGoal).c_str() : "");
    }
    return met ? 0 : 1;
}
