#include "game/core/GameStartManager.h"

#include "engine/script/EngineTypes.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class GameStartManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::RegisterLateAnimProperties();
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Boot"));
        StepFrames(2);
    }
};

TEST_F(GameStartManagerTest, ALoadAskedForWhilePausedStillCompletes) {
    auto* gsm = GameStartManager::Instance.Get();
    ASSERT_NE(gsm, nullptr);
    engine->clock().timeScale(0);
    gsm->LoadLevel("Empty");
    StepSeconds(6);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Empty");
    EXPECT_EQ(GameStartManager::Instance.Get(), gsm) << "the manager survives the load";
}

TEST_F(GameStartManagerTest, ASecondBootSceneDestroysItsOwnManagerAtOnce) {
    auto* first = GameStartManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Boot"));
    StepFrames(2);
    EXPECT_EQ(GameStartManager::Instance.Get(), first);
    EXPECT_EQ(engine->world().FindObjectsOfType<GameStartManager>().size(), 1u);
    EXPECT_EQ(CountLogged("Saving game settings to"), 1) << "the boot step runs once";
}

}  // namespace
}  // namespace game::test
