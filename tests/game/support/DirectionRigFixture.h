#pragma once
// The camera rig scene of tests/fixtures/game (DirectionRig): a wide and a close child camera,
// the player's camera at (1, 0.5) size 4 with its CameraPan, the follower and an inactive
// director holding the styles of tests/fixtures/game/data/directions; 1600x900 windowed.

#include "engine/content/AssetRoots.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "game/camera/CameraPan.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {

class DirectionRigFixture : public GameFixture {
protected:
    engine::Camera* main = nullptr;
    CameraPan* pan = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets", std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game"});
        engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed);
        ASSERT_TRUE(engine->scenes().LoadSceneNow("DirectionRig"));
        main = engine::Camera::main();
        ASSERT_NE(main, nullptr);
        pan = main->GetComponent<CameraPan>();
        ASSERT_NE(pan, nullptr);
    }
};

}  // namespace game::test
