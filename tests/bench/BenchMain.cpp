// The main of every benchmark program: Google Benchmark with each case repeated (5 times unless
// --benchmark_repetitions says otherwise) and the repetitions of all cases run interleaved in a
// random order, so that two cases compared were measured over the same stretch of a shared
// machine. After the usual table come the ratios of each "<name>_Engine<args>" case to its
// "<name>_BareGL<args>" twin: the ratio of their medians, and the median of the ratios taken
// repetition by repetition (the n-th of one against the n-th of the other).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // The table shows the statistics over the repetitions; the ratios need every repetition.
        std::vector<Run> shown;
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate || r.repetitions <= 1) shown.push_back(r);
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string key = r.run_name.function_name;
            if (!r.run_name.args.empty()) key += "/" + r.run_name.args;
            auto& times = times_[key];
            const auto rep = static_cast<std::size_t>(std::max<int64_t>(0, r.repetition_index));
            if (times.size() <= rep) times.resize(rep + 1, -1);
            times[rep] = r.GetAdjustedRealTime();
            unit_[key] = benchmark::GetTimeUnitString(r.time_unit);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (auto& [name, engine] : times_) {
            const auto at = name.find("_Engine");
            if (at == std::string::npos) continue;
            const std::string bareName = name.substr(0, at) + "_BareGL" + name.substr(at + 7);
            auto bare = times_.find(bareName);
            if (bare == times_.end()) continue;
            std::vector<double> e, b, pairs;
            for (double t : engine)
                if (t >= 0) e.push_back(t);
            for (double t : bare->second)
                if (t >= 0) b.push_back(t);
            for (std::size_t i = 0; i < std::min(engine.size(), bare->second.size()); ++i)
                if (engine[i] > 0 && bare->second[i] > 0) pairs.push_back(engine[i] / bare->second[i]);
            if (!header) {
                std::printf("\n%-44s %12s %12s %10s %10s %6s\n", "engine / bare GL", "engine", "bare GL", "medians", "paired", "pairs");
                header = true;
            }
            const double me = Median(e), mb = Median(b);
            std::printf("%-44s %9.3f %-2s %9.3f %-2s %9.2fx %9.2fx %6zu\n", name.c_str(), me, unit_[name].c_str(), mb,
                        unit_[bareName].c_str(), mb > 0 ? me / mb : 0, Median(pairs), pairs.size());
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::string> unit_;
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(reps.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
