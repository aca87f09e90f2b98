/*
 * Runs content files through the engine's own loaders and counts what the log complains of.
 * CheckContent loads the banks into a silent audio system, then walks the asset roots and hands
 * each JSON file to the loader its path calls for; scenes are built, searched object by object and
 * discarded. Registered content checks run after that. The total comes from the warnings and
 * errors logged since the start, so a check reports simply by logging. The bank pointer and both
 * check tables are shared by the whole file, so runs must not overlap.
 */
#include "engine/script/ContentCheck.h"

#include "engine/anim/AnimController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Borrowed from the unique_ptr in CheckContent, which clears it before freeing the system;
// CheckObject skips its emitter test while it is null.
const AudioSystem* gBanks = nullptr;  // while a check runs

std::map<std::string, std::function<void(Engine&)>>& Checks() {
    // Built on first use, so checks can be added from static initialisers in other source files.
    // The map runs them in name order, not in the order they were added.
    static std::map<std::string, std::function<void(Engine&)>> checks;
    return checks;
}

std::map<std::string, std::function<void(const GameObject&, const std::string&)>>& ObjectChecks() {
    static std::map<std::string, std::function<void(const GameObject&, const std::string&)>> checks;
    return checks;
}

// Sprites are looked up when drawn; a missing one would only show as a hole on screen.
void CheckObject(const GameObject& go, const std::string& file) {
    for (auto& [name, check] : ObjectChecks()) check(go, file);
    for (const auto& c : go.components()) {
        if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
            for (const std::string& frame : r->frames)
                if (!frame.empty() && !FindSpriteAsset(frame).found())
                    Log::Error("{0}: {1}: SpriteRenderer.frames: no sprite '{2}'", file, go.Path(), frame);
        } else if (auto* emitter = dynamic_cast<const AudioEmitter*>(c.get())) {
            const std::string& path = emitter->eventPath();
            if (gBanks && !path.empty() && !gBanks->GetEvent(path).IsValid())
                Log::Error("{0}: {1}: AudioEmitter.eventPath: no bank defines '{2}'", file, go.Path(), path);
        } else if (auto* image = dynamic_cast<const ui::Image*>(c.get())) {
            const std::string& s = image->sprite;
            // The name may be written with or without its extension, so both spellings must fail
            // before it is an error. An empty name means no sprite is set and passes.
            if (!s.empty() && AssetRoots::Resolve(s).empty() && AssetRoots::Resolve(s + ".png").empty())
                Log::Error("{0}: {1}: Image.sprite: no sprite '{2}'", file, go.Path(), s);
        }
    }
    for (std::size_t i = 0; i < go.childCount(); ++i) CheckObject(*go.GetChild(i), file);
}

void CheckScene(Engine& engine, const std::string& name, const std::string& file) {
    SceneDesc desc;
    std::string error;
    if (!LoadSceneDesc(name, desc, error)) {
        Log::Error("{0}", error);
        return;
    }
    World& world = engine.world();
    // Paired with EndBuild on the failure path too, which is why a failed build logs and falls
    // through instead of returning.
    world.BeginBuild();
    auto scene = SceneBuilder::BuildScene(world, desc, error);
    if (!scene) {
        Log::Error("{0}", error);
    } else {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) CheckObject(*scene->GetRoot(i), file);
        world.DiscardDetachedScene(std::move(scene));
    }
    world.EndBuild({});
}

// Every bank, loaded as the game loads it (every sample read), in a silent system of its own
// that the scenes' emitters are then checked against.
std::unique_ptr<AudioSystem> LoadBanks(int& count) {
    // A set, since the same bank name may lie under several roots; it is then loaded and counted
    // once.
    std::set<std::string> names;
    for (const std::string& dir : AssetRoots::Under("audio/banks")) {
        std::error_code ec;
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string f = it->path().filename().string();
            // 10 is the length of ".bank.json", so "town.bank.json" gives "town".
            if (f.ends_with(".bank.json")) names.insert(f.substr(0, f.size() - 10));
        }
    }
    AudioSystemDef def;
    def.openDevice = false;
    auto audio = std::make_unique<AudioSystem>(def);
    for (const std::string& bank : names) (void)audio->LoadBank(bank);
    // CheckContent's file total starts from this number, which includes banks that failed to load.
    count = static_cast<int>(names.size());
    return audio;
}

// The table's files must be there and stay inside the asset folders; compiling needs a GL
// context, which the check does without.
void CheckShaders() {
    ShaderLibrary shaders;
    for (const std::string& name : shaders.Names()) {
        std::string source;
        for (const std::string& file : shaders.Files(name))
            if (!shaders.ReadSource(file, source)) Log::Error("shaders/shaders.table: \"{0}\": cannot read {1}", name, file);
    }
}

}  // namespace

void AddContentCheck(const std::string& name, std::function<void(Engine&)> check) { Checks()[name] = std::move(check); }

void AddObjectCheck(const std::string& name, std::function<void(const GameObject&, const std::string&)> check) {
    ObjectChecks()[name] = std::move(check);
}

void CheckBankName(const std::string& bank, const std::string& where) {
    std::string why;
    if (!AssetRoots::IsContentPath(bank, &why)) Log::Error("{0}: the bank name '{1}' {2}", where, bank, why);
    else if (AssetRoots::ResolveIn(AssetRoots::Under("audio/banks"), bank + ".bank.json").empty())
        Log::Error("{0}: no sound bank '{1}' (audio/banks/{1}.bank.json)", where, bank);
}

void CheckSceneName(Engine& engine, const std::string& scene, const std::string& where) {
    // Naming no scene at all is allowed, and a planned scene passes without a file.
    if (scene.empty() || engine.scenes().IsPlanned(scene)) return;
    if (!AssetRoots::IsContentPath(scene) || scene.find('/') != std::string::npos ||
        AssetRoots::Resolve("scenes/" + scene + ".json").empty())
        Log::Error("{0}: no scene named '{1}' (scenes/{1}.json), nor planned in scenes/build.json", where, scene);
}

int CheckContent(Engine& engine) {
    // Remembers where the log stands, so that lines logged before the check do not count.
    const std::uint64_t start = Log::LastSeq();
    int checked = 0;
    auto banks = LoadBanks(checked);
    gBanks = banks.get();
    std::set<std::string> seen;
    for (const auto& root : AssetRoots::Get()) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            Log::Error("The content folder {0} does not exist", root);
            continue;
        }
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::string rel = fs::relative(it->path(), root).string();
            // The first root that holds a relative path wins; the same path under a later root is
            // skipped without being loaded, so the order of the roots decides which file is
            // checked.
            if (!seen.insert(rel).second) continue;
            // Drops the 5 characters of ".json": "scenes/Town.json" gives "scenes/Town", and
            // substr(7) below drops "scenes/" to leave "Town".
            std::string stem = rel.substr(0, rel.size() - 5);
            std::string error;
            // Tested before the folders, so a controller lying under data/ goes to the animation
            // loader and not to the asset database.
            if (rel.ends_with(".controller.json")) {
                AnimLoadOptions options;
                options.animRoot = (fs::path(root) / "anim").string();  // clip files beside it, in its own root
                auto loaded = LoadAnimController(it->path().string(), options);
                if (!loaded) Log::Error("{0}", loaded.error);
            } else if (rel.starts_with("scenes/")) {
                if (rel == "scenes/build.json") continue;
                CheckScene(engine, stem.substr(7), rel);
            } else if (rel.starts_with("data/") || rel.starts_with("templates/") || rel.starts_with("resources/")) {
                if (!AssetDatabase::Get().Load(stem, error)) Log::Error("{0}", error);
            } else {
                continue;  // banks are loaded below; other JSON (sidecars, layouts) is read by its owner
            }
            ++checked;
        }
    }
    for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i) {
        std::string path = engine.scenes().GetScenePathByBuildIndex(i);
        if (AssetRoots::Resolve(path).empty()) Log::Error("scenes/build.json: no scene file {0}", path);
    }
    gBanks = nullptr;
    banks.reset();
    CheckShaders();
    for (auto& [name, check] : Checks()) check(engine);
    // Done before the log is read, so that anything logged while destroyed objects are freed still
    // counts.
    engine.world().CollectGarbage();

    // One problem may be told twice (by a loader and by the check): each text counts once.
    std::set<std::string> problems;
    for (const LogEntry& e : Log::RecordSince(start))
        if (e.level == LogLevel::Warning || e.level == LogLevel::Error) problems.insert(e.text);
    Log::Info("Content check: {0} files, {1} problem(s).", checked, problems.size());
    return static_cast<int>(problems.size());
}

}  // namespace engine
