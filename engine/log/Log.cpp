/*
 * Writes each log line to the console, the log file and an in-memory record, all held in one
 * LogState behind one mutex, so lines from several threads do not mix. Write serves the ordinary
 * levels, and WriteDebug serves channel lines, which skip the record. Channel switches live
 * outside that state as atomics. StartRunFile renames older files before it opens the new one
 * through SetFile.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> record;
    std::uint64_t seq = 0;
    std::size_t limit = 200000;
    std::FILE* file = nullptr;
    bool console = true;
};

// A function-local static is built on first call, so logging also works from the constructors of
// other static objects.
LogState& State() {
    static LogState s;
    return s;
}

// Atomic so that Debug can test a channel without taking the mutex. All start off.
std::array<std::atomic<bool>, static_cast<std::size_t>(Channel::Count)> gChannels{};

// Indexed by Channel's value, so the order must follow the enum.
constexpr const char* kChannelNames[] = {"general", "camera", "input", "audio", "render", "physics",
                                          "content", "routine", "script", "tween", "anim", "ui"};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

// Local wall-clock time for the file's reader (the game itself never reads it).
std::string Stamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    // The remainder keeps the milliseconds within the current second; the format pads them, so 7
    // prints as 007.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{0}.{1:03}", buf, ms);
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console) {
        std::FILE* out = level == LogLevel::Raw ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(level), text.c_str());
        // Standard output may be buffered, so it is flushed to let a reader see the line at once;
        // stderr is unbuffered by default.
        if (level == LogLevel::Raw) std::fflush(stdout);
    }
    if (s.file) {
        std::fprintf(s.file, "%s %s%s\n", Stamp().c_str(), Prefix(level), text.c_str());
        std::fflush(s.file);
    }
    // The text is moved away here, so this must follow the console and file output. Numbering
    // starts at 1 because seq is raised before use.
    s.record.push_back({++s.seq, level, std::move(text)});
    while (s.record.size() > s.limit) s.record.pop_front();
}

void Log::WriteDebug(Channel ch, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const char* name = kChannelNames[static_cast<int>(ch)];
    if (s.console) std::fprintf(stderr, "[%s] %s\n", name, text.c_str());
    // Flushed as every other line: a debug line read as it comes (or left by a crash) is whole.
    if (s.file) {
        std::fprintf(s.file, "%s [%s] %s\n", Stamp().c_str(), name, text.c_str());
        std::fflush(s.file);
    }
}

std::vector<LogEntry> Log::Record() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.record.begin(), s.record.end()};
}

std::vector<LogEntry> Log::RecordSince(std::uint64_t after) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<LogEntry> out;
    // Sequence numbers rise towards the back, so the walk starts at the newest entry and stops at
    // the first old one. With entries 5 to 9 and after = 7 it collects 9, 8, and the return
    // reverses them to 8, 9.
    for (auto it = s.record.rbegin(); it != s.record.rend() && it->seq > after; ++it) out.push_back(*it);
    return {out.rbegin(), out.rend()};
}

std::uint64_t Log::LastSeq() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.seq;
}

void Log::ClearRecord() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // seq keeps counting, so a number taken from LastSeq before the clear still works with
    // RecordSince.
    s.record.clear();
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // If the file cannot be opened, the pointer is null and file output is skipped.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::StartRunFile(const std::string& path, const std::string& header, int keepRuns) {
    namespace fs = std::filesystem;
    // The old file is closed before it is renamed. SetFile locks the mutex itself, so this
    // function must not hold it during either call.
    SetFile({});
    std::error_code ec;
    // path.(n-1) -> path.n, ..., path -> path.1: the oldest run falls off the end.
    for (int i = std::max(1, keepRuns) - 1; i >= 1; --i) {
        // Runs from the highest number down so that no file is overwritten before it has moved:
        // with keepRuns 3, path.1 becomes path.2, then path becomes path.1.
        std::string from = i == 1 ? path : path + "." + std::to_string(i - 1);
        if (fs::exists(from, ec)) fs::rename(from, path + "." + std::to_string(i), ec);
    }
    // With a single run kept the loop does nothing, and since SetFile appends, the last run's file
    // has to be removed.
    if (keepRuns <= 1) fs::remove(path, ec);
    SetFile(path);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fprintf(s.file, "%s ==== %s ====\n", Stamp().c_str(), header.c_str());
        std::fflush(s.file);
    }
}

void Log::SetConsoleEnabled(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

void Log::EnableChannel(Channel ch, bool on) { gChannels[static_cast<std::size_t>(ch)] = on; }

bool Log::ChannelEnabled(Channel ch) { return gChannels[static_cast<std::size_t>(ch)]; }

// Names must match exactly, including case and spaces. Channels not in the list keep their
// setting.
std::vector<std::string> Log::EnableChannels(std::string_view list) {
    std::vector<std::string> unknown;
    while (!list.empty()) {
        auto comma = list.find(',');
        auto name = list.substr(0, comma);
        bool known = name == "all";
        for (int i = 0; i < static_cast<int>(Channel::Count); ++i)
            if (name == "all" || name == kChannelNames[i]) EnableChannel(static_cast<Channel>(i), true), known = true;
        if (!known) unknown.emplace_back(name);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return unknown;
}

std::string Log::ChannelNames() {
    std::string names;
    for (const char* n : kChannelNames) names += (names.empty() ? "" : ", ") + std::string(n);
    return names;
}

void Log::SetRecordLimit(std::size_t n) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A lower limit takes effect at the next Write, which trims the record.
    s.limit = n;
}

}  // namespace engine
