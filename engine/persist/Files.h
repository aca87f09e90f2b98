#pragma once
// Whole-file reads and writes. Writes are atomic: the text goes to a temporary file beside
// the target, is flushed to disk and renamed over it, so a crash or kill at any moment
// leaves either the old file or the new one, whole. A failed write is logged (path and OS
// error), removes its temporary file and leaves the old file as it was (except when only
// the final sync of the folder fails: the new file is then in place but maybe not on disk).
// POSIX only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct TextRead {
    std::optional<std::string> text;  ///< the whole file, unset on failure
    std::string error;                ///< what failed ("open: No such file or directory"), empty on success
};

class Files {
public:
    /// True for a regular file (or a link to one); false for folders and missing paths.
    static bool Exists(const std::string& path);
    /// Reads the whole file. Does not log: callers report failures in their own words.
    static TextRead ReadText(const std::string& path);
    /// Replaces the file at path with text, atomically; the folder must exist.
    [[nodiscard]] static bool WriteTextAtomic(const std::string& path, std::string_view text);
    /// As WriteTextAtomic, for binary data (captured images).
    [[nodiscard]] static bool WriteBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Removes the temporary files atomic writes left in `folder` when their process was
    /// killed mid-write (".<name>.tmp.<pid>.<n>" of a process that is gone); returns how many.
    static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace engine
