// Fuzz target: the settings file as the boot reads it. Whatever the file holds, the read must
// not crash or hang, the file the boot then saves must read back strictly with nothing to
// complain of, and a second read must give the same settings.

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void Require(bool ok, const char* what, const std::string& detail) {
    if (ok) return;
    std::fprintf(stderr, "settings fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetRecordLimit(256);
    // A memory-backed folder where there is one: every read may save, and saves sync.
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    if (!engine::DataFolder::SetOverride(base + "/zeri-fuzz-settings-" + std::to_string(getpid()))) std::abort();
    engine::AssetRoots::Set({ZERI_ASSET_DIR});
    auto& r = engine::TypeRegistry::Get();
    r.Record<game::GameSettings::ScreenResolution>("ScreenResolution");
    r.Asset<game::GameSettings>("GameSettings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    const std::string path = game::GameSettings::SavedSettingsPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    game::GameSettings::InitializeFromDefault(nullptr);
    game::GameSettings::Instance()->LoadFromJson();
    game::GameSettings* live = game::GameSettings::Instance();
    Require(live != nullptr, "no live settings after a read", {});
    live->SaveToJson();

    auto saved = engine::Files::ReadText(path);
    Require(saved.text.has_value(), "the saved file cannot be read", saved.error);
    engine::Value strict;
    std::string error;
    Require(engine::ParseJson(*saved.text, strict, error), "the saved file is no JSON", *saved.text + "\n" + error);

    game::GameSettings again;
    again.typeInfo(engine::TypeRegistry::Get().Find(typeid(game::GameSettings)), game::GameSettings::kTypeName);
    engine::FieldsRead read = engine::ReadFieldsFromJson(again, *saved.text);
    Require(read.parsed && read.problems.empty(), "the saved file does not read back cleanly", *saved.text);
    Require(engine::FieldsToJson(again) == engine::FieldsToJson(*live), "a second read gives other settings", *saved.text);
    engine::Log::ClearRecord();
    return 0;
}
