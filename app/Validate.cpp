/*
 * Walks the content folders, tries to load each scene and asset description it recognises, and
 * turns the number of failures into an exit status. Files are identified by their path relative to
 * the root, so when two roots hold the same path only the copy in the earlier root is checked. A
 * failure is logged and counted, and the walk goes on.
 */
#include "app/Validate.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <set>

namespace app {

int ValidateContent(engine::Engine& engine) {
    namespace fs = std::filesystem;
    int problems = 0, checked = 0;
    std::set<std::string> seen;
    for (const auto& root : engine::AssetRoots::Get()) {
        std::error_code ec;
        // The error_code overload makes a missing root a skipped one instead of an exception.
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::string rel = fs::relative(it->path(), root).string();
            if (!seen.insert(rel).second) continue;
            // Cuts the five characters of ".json": "scenes/Boot.json" becomes "scenes/Boot", and
            // substr(7) below leaves the scene name "Boot".
            std::string stem = rel.substr(0, rel.size() - 5);
            std::string error;
            bool ok = true;
            if (rel.starts_with("scenes/")) {
                if (rel == "scenes/build.json") continue;
                engine::SceneDesc desc;
                ok = engine::LoadSceneDesc(stem.substr(7), desc, error);
                if (ok) {
                    engine::World& world = engine.world();
                    // A description can parse and still fail to build, so the scene is really
                    // built, then discarded before the build ends.
                    world.BeginBuild();
                    auto scene = engine::SceneBuilder::BuildScene(world, desc, error);
                    ok = scene != nullptr;
                    if (scene) world.DiscardDetachedScene(std::move(scene));
                    world.EndBuild({});
                }
            } else if (rel.starts_with("data/") || rel.starts_with("templates/") || rel.starts_with("resources/")) {
                ok = engine::AssetDatabase::Get().Load(stem, error) != nullptr;
            } else {
                continue;  // other JSON (animation, audio, shaders) is checked by its own module
            }
            ++checked;
            if (!ok) {
                ++problems;
                engine::Log::Error("{0}", error);
            }
        }
    }
    engine.world().CollectGarbage();
    engine::Log::Info("Content check: {0} files, {1} problem(s).", checked, problems);
    return problems == 0 ? 0 : 1;
}

}  // namespace app
