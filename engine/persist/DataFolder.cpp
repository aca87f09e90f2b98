/*
 * Keeps one process-wide folder path behind a mutex and hands out copies of it. The first Path
 * call asks SDL for the per-user folder unless SetOverride has already stored another, and Join
 * builds on Path. A failed lookup is stored as an empty string, so it is not tried again until
 * ClearOverride resets the value.
 */
#include "engine/persist/DataFolder.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::mutex gMutex;
std::optional<std::string> gPath;  // unset until first resolved

// An empty string stays empty: adding a slash would turn "no folder" into the root directory.
std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

std::string ResolveDefault() {
    char* raw = SDL_GetPrefPath("zeri-studio", "zeri");
    if (!raw) {
        Log::Error("Could not create the data folder: {0}", SDL_GetError());
        return {};
    }
    std::string path = WithSlash(raw);
    SDL_free(raw);
    return path;
}

}  // namespace

std::string DataFolder::Path() {
    std::lock_guard lock(gMutex);
    if (!gPath) gPath = ResolveDefault();
    return *gPath;
}

bool DataFolder::SetOverride(const std::string& dir) {
    namespace fs = std::filesystem;
    if (dir.empty()) {
        Log::Error("Could not use the data folder \"\": empty path");
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    // Settings and progress could not be saved there: as bad as no folder at all.
    if (!ec && ::access(dir.c_str(), W_OK | X_OK) != 0) ec = std::error_code(errno, std::generic_category());
    if (ec) {
        Log::Error("Could not create the data folder {0}: {1}", dir, ec.message());
        return false;
    }
    // Absolute, so a later change of working directory cannot move it.
    fs::path abs = fs::absolute(dir, ec);
    // Locked only now, so the disk checks above do not hold up readers of the path.
    std::lock_guard lock(gMutex);
    // With "/work" as working directory, "a/../data" is stored as "/work/data/".
    gPath = WithSlash(ec ? dir : abs.lexically_normal().string());
    return true;
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(gMutex);
    gPath.reset();
}

std::string DataFolder::Join(std::string_view fileName) {
    return Path() + std::string(fileName);
}

}  // namespace engine
