#pragma once
// The persistent data folder: where the settings file, the preference store, captures and
// the log file live. By default the per-user folder SDL gives for "zeri-studio"/"zeri";
// `--data-dir DIR` (and tests) replace it with SetOverride. Main thread, like all file work,
// though the accessors are locked so a loader thread may read the path.

#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    /// The folder, with a trailing '/'. Resolved (and created) on first use; empty if no
    /// folder could be had, which was logged once.
    static std::string Path();
    /// Use dir (created with its parents when missing) instead of the per-user folder.
    /// False, logged, when it is empty, cannot be created, is not a directory or cannot be
    /// written; the folder is unchanged then.
    [[nodiscard]] static bool SetOverride(const std::string& dir);
    /// Back to the per-user folder (resolved again on next use).
    static void ClearOverride();
    /// Path() + fileName. With no folder this is the bare name, i.e. the working directory.
    static std::string Join(std::string_view fileName);
};

}  // namespace engine
