#pragma once
// Where content files are found: the source asset folder, then the build's generated folder
// (rendered art, synthesised sound), or the folders `--assets` names instead. Every path a
// content file names (scenes, templates, sprites, clip files, banks, samples, shaders) goes
// through Resolve or ResolveIn, which refuse absolute paths and "..": content never reaches
// outside its folders.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetRoots {
public:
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
