/*
 * Gives each test its own engine, an empty data folder and an empty log, then undoes the
 * process-wide state afterwards. SetUp prepares folder, asset roots and types before it creates
 * the engine, and TearDown destroys the engine before it clears what the engine may still use.
 * Derived fixtures call this SetUp first, then add to it. Time moves only when a test steps it.
 */
#pragma once
// A running engine with the game's types registered, the real content, and a fresh data folder.

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/PrefStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "game/RegisterGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace game::test {

class GameFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine
    std::unique_ptr<engine::Engine> engine;
    std::string dataDir;

    void SetUp() override {
        engine::Log::ClearRecord();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of several build folders at once (and ctest -j) apart.
        dataDir = (std::filesystem::temp_directory_path() / ("zeri-game-tests-" + std::to_string(::getpid())) /
                   (std::string(info->test_suite_name()) + "." + info->name())).string();
        // A process id can come round again, so files left by an earlier run are removed first.
        std::filesystem::remove_all(dataDir);
        ASSERT_TRUE(engine::DataFolder::SetOverride(dataDir));
        engine::PrefStore::ReleaseShared();
        engine::Screen::Reset();
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets", std::string(ZERI_SOURCE_DIR) + "/tests/fixtures", ZERI_GENERATED_DIR});
        engine::TypeRegistry::Get().Clear();
        RegisterGame();
        engine = std::make_unique<engine::Engine>();
        engine->scenes().deterministic(true);
    }
    void TearDown() override {
        // The engine goes first, while the types, assets and journal its objects may refer to
        // still exist.
        engine.reset();
        engine::AssetDatabase::Get().Clear();
        engine::ClearTemplateCache();
        engine::TypeRegistry::Get().Clear();
        engine::PrefStore::ReleaseShared();
        engine::DataFolder::ClearOverride();
        engine::Screen::Reset();
        // With an error code, a failed removal does not throw out of the teardown. The parent is
        // the folder of the whole process.
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(dataDir).parent_path(), ec);
    }
    void StepFrames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(1.f / 60.f);
    }
    // Rounds to the nearest whole frame: 0.45 s gives 27 frames. Anything under half a frame,
    // about 0.008 s, steps nothing.
    void StepSeconds(float s) { StepFrames(static_cast<int>(s * 60.f + 0.5f)); }
    engine::GameObject* Make(const std::string& name) { return engine->world().CreateObject(name); }
    // Searches for a part of the text in what was logged since the last ClearRecord.
    bool Logged(const std::string& text) const {
        for (auto& e : engine::Log::Record())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Counts log entries, so a text found twice in one entry adds one.
    int CountLogged(const std::string& text) const {
        int n = 0;
        for (auto& e : engine::Log::Record()) n += e.text.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace game::test
