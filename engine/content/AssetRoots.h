#pragma once
// Where content files are found: the game's content home (its authored `assets/` and the
// `generated/` art and sound beside them), or the folders `--assets` names instead. The home
// is found from where the executable lies, never from a path fixed at build time, so an
// installed game runs from any prefix and a moved one still finds its content. Every path a
// content file names (scenes, templates, sprites, clip files, banks, samples, shaders) goes
// through Resolve or ResolveIn, which refuse absolute paths and "..": content never reaches
// outside its folders.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetRoots {
public:
    /// Folders that may be the content home, in search order: `share/zeri` in the
    /// executable's folder and in each of its next two parents (an install's `<prefix>/bin`
    /// finds `<prefix>/share/zeri`; a build tree links its own to the sources), then
    /// `zeri` in each of $XDG_DATA_DIRS (or /usr/local/share and /usr/share).
    static std::vector<std::string> HomeCandidates(const std::string& executable, const char* xdgDataDirs);
    /// The first candidate holding an `assets` folder, or "" when none does.
    static std::string FindHome(const std::vector<std::string>& candidates);
    /// The running executable's own path ("" when the system will not say).
    static std::string ExecutablePath();

    /// Replaces the search roots (tests point them at fixtures).
    static void Set(std::vector<std::string> roots);
    static const std::vector<std::string>& Get();
    /// Each root joined with `sub` ("audio/banks"), in root order.
    static std::vector<std::string> Under(std::string_view sub);
    /// Whether `relative` may name a content file: not empty, not absolute, no ".." part, no
    /// NUL. False with `why` ("is absolute", ...) otherwise.
    static bool IsContentPath(std::string_view relative, std::string* why = nullptr);
    /// The full path of the first root holding `relative`, or "" when none does (or when
    /// `relative` is not a content path).
    static std::string Resolve(std::string_view relative);
    /// As Resolve, over the given folders instead of the roots.
    static std::string ResolveIn(const std::vector<std::string>& folders, std::string_view relative);
};

}  // namespace engine
