// Fuzz target: a scene file as the loader reads it, parsed, expanded and built into a world
// with the fixture types; then every damaged-file reading. Nothing may crash or hang.

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clock.h"
#include "tests/support/FixtureProbe.h"
#include "tests/support/TwoWorldLayers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Rig {
    engine::test::TwoWorldLayers layers;  // the fixture scenes stand in the cat world
    engine::Clock clock;
    engine::RoutineScheduler routines{clock};
    engine::World world{routines};
};

Rig& Setup() {
    static std::unique_ptr<Rig> rig;
    if (rig) return *rig;
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetRecordLimit(256);
    // The fixture content, so templates and assets the input names can be found.
    engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures"});
    engine::test::RegisterFixtureProbe();
    rig = std::make_unique<Rig>();
    engine::CurrentWorld() = &rig->world;
    return *rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& rig = Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value v;
    std::string error;
    engine::Value salvaged;
    (void)engine::SalvageJson(text, salvaged);
    (void)engine::WriteJson(salvaged, 2);
    if (engine::ParseJson(text, v, error)) {
        (void)engine::WriteJson(v, -1);
        engine::SceneDesc desc;
        desc.name = "Fuzz";
        desc.file = "scenes/Fuzz.json";
        bool ok = v.Get("objects") != nullptr;
        for (const engine::Value& o : v.Get("objects") ? v.Get("objects")->AsList() : engine::Value::List{}) {
            engine::ObjectDesc od;
            if (!engine::ParseObjectDesc(o, od, desc.file, "", error)) {
                ok = false;
                break;
            }
            desc.roots.push_back(std::move(od));
        }
        if (ok) {
            rig.world.BeginBuild();
            auto scene = engine::SceneBuilder::BuildScene(rig.world, desc, error);
            if (scene) rig.world.DiscardDetachedScene(std::move(scene));
            rig.world.EndBuild({});
            rig.world.CollectGarbage();
        }
    }
    engine::AssetDatabase::Get().Clear();
    engine::Log::ClearRecord();
    return 0;
}
