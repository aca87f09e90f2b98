#include "engine/script/ContentCheck.h"

#include "engine/anim/AnimController.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <set>

namespace engine {

int CheckContent(Engine& engine) {
    namespace fs = std::filesystem;
    int problems = 0, checked = 0;
    std::set<std::string> seen;
    for (const auto& root : engine::AssetRoots::Get()) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::string rel = fs::relative(it->path(), root).string();
            if (rel.ends_with(".controller.json")) {
                if (!seen.insert(rel).second) continue;
                ++checked;
                auto loaded = LoadAnimController(it->path().string());
                if (!loaded) {
                    ++problems;
                    engine::Log::Error("{0}", loaded.error);
                }
                continue;
            }
            if (!seen.insert(rel).second) continue;
            std::string stem = rel.substr(0, rel.size() - 5);
            std::string error;
            bool ok = true;
            if (rel.starts_with("scenes/")) {
                if (rel == "scenes/build.json") continue;
                engine::SceneDesc desc;
                ok = engine::LoadSceneDesc(stem.substr(7), desc, error);
                if (ok) {
                    engine::World& world = engine.world();
                    world.BeginBuild();
                    auto scene = engine::SceneBuilder::BuildScene(world, desc, error);
                    ok = scene != nullptr;
                    if (scene) world.DiscardDetachedScene(std::move(scene));
                    world.EndBuild({});
                }
            } else if (rel.starts_with("data/") || rel.starts_with("templates/") || rel.starts_with("resources/")) {
                ok = engine::AssetDatabase::Get().Load(stem, error) != nullptr;
            } else {
                continue;  // audio banks and shader tables are checked by their own modules' tests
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
    return problems;
}

}  // namespace engine
