#pragma once
// The engine log. Every line goes to standard error, to the log file in the data folder
// (once one is set) and to an in-memory record that tests and play scripts read.
// Texts use fmt placeholders ("{0}"); floats print in shortest round-trip form (0.9, not 0.900000).
// Debug lines go by channel, are off by default and never enter the record.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Raw };

enum class Channel { General, Camera, Input, Audio, Render, Physics, Content, Routine, Script, Tween, Anim, UI, Count };

struct LogEntry {
    std::uint64_t seq = 0;  ///< 1-based, increasing for the whole run
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    template <class... A>
    static void Info(std::string_view format, A&&... args) { Write(LogLevel::Info, Format(format, std::forward<A>(args)...)); }
    template <class... A>
    static void Warn(std::string_view format, A&&... args) { Write(LogLevel::Warning, Format(format, std::forward<A>(args)...)); }
    template <class... A>
    static void Error(std::string_view format, A&&... args) { Write(LogLevel::Error, Format(format, std::forward<A>(args)...)); }
    /// A line written as it stands to standard output (and the record), like a bare print.
    static void Raw(std::string_view line) { Write(LogLevel::Raw, std::string(line)); }
    template <class... A>
    static void Debug(Channel ch, std::string_view format, A&&... args) {
        if (ChannelEnabled(ch)) WriteDebug(ch, Format(format, std::forward<A>(args)...));
    }

    /// Formats like the log does; a malformed format string yields the string itself.
    template <class... A>
    static std::string Format(std::string_view format, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::vformat(fmt::string_view(format.data(), format.size()), fmt::make_format_args(args...));
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }

    /// A copy of the record (thread-safe).
    static std::vector<LogEntry> Record();
    /// Entries with seq > after.
    static std::vector<LogEntry> RecordSince(std::uint64_t after);
    /// Sequence number of the newest entry (0 when none).
    static std::uint64_t LastSeq();
    static void ClearRecord();

    /// Also write every line to this file (appending); empty path closes it.
    static void SetFile(const std::string& path);
    /// Starts a run's log file: the file of the last run becomes path.1 (and so on: `keepRuns`
    /// files in all, the oldest dropped), then `header` opens the new one. Each line of the
    /// file carries the local time ("2025-01-31 14:02:07.125 ").
    static void StartRunFile(const std::string& path, const std::string& header, int keepRuns = 5);
    static void SetConsoleEnabled(bool on);
    static void EnableChannel(Channel ch, bool on);
    static bool ChannelEnabled(Channel ch);
    /// Enables the channels named in a comma list ("camera,input"); "all" enables every one.
    /// Returns the names it does not know.
    static std::vector<std::string> EnableChannels(std::string_view list);
    /// "general, camera, ..." for messages.
    static std::string ChannelNames();

    /// Keeps at most this many entries in memory (oldest dropped). Default 200000.
    static void SetRecordLimit(std::size_t n);

private:
    static void Write(LogLevel level, std::string text);
    static void WriteDebug(Channel ch, std::string text);
};

}  // namespace engine
