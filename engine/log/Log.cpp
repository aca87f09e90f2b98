#include "engine/log/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <deque>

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

LogState& State() {
    static LogState s;
    return s;
}

std::array<std::atomic<bool>, static_cast<std::size_t>(Channel::Count)> gChannels{};

constexpr const char* kChannelNames[] = {"general", "camera", "input", "audio", "render", "physics",
                                          "content", "routine", "script", "tween", "anim", "ui"};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console) {
        std::FILE* out = level == LogLevel::Raw ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(level), text.c_str());
        if (level == LogLevel::Raw) std::fflush(stdout);
    }
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(level), text.c_str());
        std::fflush(s.file);
    }
    s.record.push_back({++s.seq, level, std::move(text)});
    while (s.record.size() > s.limit) s.record.pop_front();
}

void Log::WriteDebug(Channel ch, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const char* name = kChannelNames[static_cast<int>(ch)];
    if (s.console) std::fprintf(stderr, "[%s] %s\n", name, text.c_str());
    if (s.file) std::fprintf(s.file, "[%s] %s\n", name, text.c_str());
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
    s.record.clear();
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetConsoleEnabled(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

void Log::EnableChannel(Channel ch, bool on) { gChannels[static_cast<std::size_t>(ch)] = on; }

bool Log::ChannelEnabled(Channel ch) { return gChannels[static_cast<std::size_t>(ch)]; }

void Log::EnableChannels(std::string_view list) {
    while (!list.empty()) {
        auto comma = list.find(',');
        auto name = list.substr(0, comma);
        for (int i = 0; i < static_cast<int>(Channel::Count); ++i)
            if (name == "all" || name == kChannelNames[i]) EnableChannel(static_cast<Channel>(i), true);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

void Log::SetRecordLimit(std::size_t n) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.limit = n;
}

}  // namespace engine
