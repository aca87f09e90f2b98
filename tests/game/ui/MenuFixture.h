#pragma once
// The game come through the boot and standing in an empty scene: the persistent GameStartManager
// with its LevelLoader and the real scene table, the live settings, no splash to load anything.
// The table's levels are the test's to set (the asset is reloaded for every test).

#include "engine/script/EngineTypes.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStartManager.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {

class MenuFixture : public GameFixture {
protected:
    ZeriScene* table = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::RegisterLateAnimProperties();
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Boot"));
        StepFrames(2);
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));
        StepFrames(1);
        auto* gsm = GameStartManager::Instance.Get();
        ASSERT_NE(gsm, nullptr);
        table = gsm->GetLevelLoader()->GetZeriScene();
        ASSERT_NE(table, nullptr);
    }
    void Solved(const std::string& level) { GameSettings::Instance()->lastSolvedLevelName = level; }
};

}  // namespace game::test
