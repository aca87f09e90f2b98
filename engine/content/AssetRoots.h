#pragma once
// Where content files are found: the source asset folder, then the build's generated folder
// (rendered art, synthesised sound). Paths in content are relative to these roots.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetRoots {
public:
    /// Replaces the search roots (tests point them at fixtures).
    static void Set(std::vector<std::string> roots);
    static const std::vector<std::string>& Get();
    /// The full path of the first root holding `relative`, or "" when none does.
    static std::string Resolve(std::string_view relative);
};

}  // namespace engine
