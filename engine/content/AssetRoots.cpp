/*
 * Locates the game's data folders and maps relative content paths to real files. The default list
 * comes from the first home that holds an assets folder, looking near the executable before the
 * XDG data directories. Resolve then tries the folders in order and the first regular file wins,
 * so assets shadows generated in the default list.
 */
#include "engine/content/AssetRoots.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {
std::vector<std::string> DefaultRoots() {
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::string home = AssetRoots::FindHome(AssetRoots::HomeCandidates(AssetRoots::ExecutablePath(), xdg));
    // With no home found the list is empty, and Resolve finds nothing until Set supplies folders.
    if (home.empty()) return {};
    return {(std::filesystem::path(home) / "assets").string(), (std::filesystem::path(home) / "generated").string()};
}

std::vector<std::string>& Roots() {
    // Built once, on first use; later changes to XDG_DATA_DIRS have no effect.
    static std::vector<std::string> roots = DefaultRoots();
    return roots;
}
}  // namespace

std::vector<std::string> AssetRoots::HomeCandidates(const std::string& executable, const char* xdgDataDirs) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    if (!executable.empty()) {
        fs::path dir = fs::path(executable).parent_path();
        // For /opt/x/bin/app this looks under /opt/x/bin, /opt/x and /opt, nearest first.
        for (int up = 0; up < 3 && !dir.empty(); ++up) {
            out.push_back((dir / "share" / "zeri").string());
            // The filesystem root is its own parent, so stopping here avoids listing it twice.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    std::string dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share:/usr/share";
    std::stringstream list(dirs);
    for (std::string d; std::getline(list, d, ':');)
        if (!d.empty() && d.front() == '/') out.push_back((fs::path(d) / "zeri").string());  // relative entries are invalid by the XDG rules
    return out;
}

std::string AssetRoots::FindHome(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates) {
        std::error_code ec;
        // The error_code overload makes an unreadable candidate count as absent instead of
        // throwing.
        if (std::filesystem::is_directory(std::filesystem::path(c) / "assets", ec)) return c;
    }
    return {};
}

std::string AssetRoots::ExecutablePath() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link can't be read, the empty result makes HomeCandidates skip the folders near
    // the executable.
    return ec ? std::string() : p.string();
}

void AssetRoots::Set(std::vector<std::string> roots) { Roots() = std::move(roots); }

const std::vector<std::string>& AssetRoots::Get() { return Roots(); }

std::vector<std::string> AssetRoots::Under(std::string_view sub) {
    std::vector<std::string> out;
    for (const std::string& root : Roots()) out.push_back((std::filesystem::path(root) / std::string(sub)).string());
    return out;
}

bool AssetRoots::IsContentPath(std::string_view relative, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (relative.empty()) return refuse("is empty");
    // A string_view can carry a NUL, but system calls would end the path there and open a
    // different name from the one checked.
    if (relative.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
    if (relative.front() == '/') return refuse("is absolute (content paths are relative to the asset folders)");
    for (std::size_t start = 0; start <= relative.size();) {
        std::size_t slash = relative.find('/', start);
        std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Whole parts are compared, so "a..b/c" passes while "a/../b" is refused, even though it
        // would stay inside.
        if (part == "..") return refuse("climbs out with \"..\" (content paths stay inside the asset folders)");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string AssetRoots::Resolve(std::string_view relative) { return ResolveIn(Roots(), relative); }

std::string AssetRoots::ResolveIn(const std::vector<std::string>& folders, std::string_view relative) {
    // A refused path gives the same empty result as a missing file; call IsContentPath directly to
    // learn the reason.
    if (!IsContentPath(relative)) return {};
    for (const std::string& folder : folders) {
        std::filesystem::path p = std::filesystem::path(folder) / std::string(relative);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace engine
