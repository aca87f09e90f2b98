#include "engine/content/AssetRoots.h"

#include <filesystem>

namespace engine {
namespace {
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots{ZERI_ASSET_DIR, std::string(ZERI_GENERATED_DIR)};
    return roots;
}
}  // namespace

void AssetRoots::Set(std::vector<std::string> roots) { Roots() = std::move(roots); }

const std::vector<std::string>& AssetRoots::Get() { return Roots(); }

std::string AssetRoots::Resolve(std::string_view relative) {
    // Content names files; it never climbs out of the roots.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string_view::npos) return {};
    for (auto& root : Roots()) {
        std::filesystem::path p = std::filesystem::path(root) / std::string(relative);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace engine
