#include "engine/anim/AnimControllerCache.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, AnimLoadResult> entries;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

std::string FileOf(std::string_view path) {
    std::string file = "anim/" + std::string(path);
    if (!file.ends_with(".json")) file += ".controller.json";
    return file;
}

}  // namespace

AnimLoadResult LoadAnimControllerCached(std::string_view path) {
    std::string file = FileOf(path);
    Cache& cache = TheCache();
    // Held while loading: two threads asking for the same file must not both parse it, and
    // loads are rare and short.
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.entries.find(file); it != cache.entries.end()) return it->second;
    AnimLoadResult result;
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) {
        result.error = file + ": no such controller file";
        Log::Error("{0}", result.error);
    } else {
        AnimLoadOptions options;
        // Clip files are found next to the controller's own anim folder, in whichever root holds it.
        options.animRoot = full.substr(0, full.size() - file.size()) + "anim";
        result = LoadAnimController(full, options);
    }
    cache.entries.emplace(file, result);
    return result;
}

void ClearAnimControllerCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

}  // namespace engine
