#include "game/core/GameStartManager.h"
#include "game/core/LoadingUIManager.h"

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

TEST_F(GameStartManagerTest, ALoadDoneBeforeTheMeterShowedLetsItAppearFirstThenGo) {
    // In a slow window the load can end in the frame the fade-out ends, before the meter was
    // told to appear: it appears first and then goes (it was told to go, then to appear).
    auto screens = engine->world().FindObjectsOfType<LoadingUIManager>(true);
    ASSERT_FALSE(screens.empty());
    LoadingUIManager* ui = screens.front();
    engine::Log::ClearRecord();
    ui->OnLoadingStart();
    ui->OnLoadingComplete();
    EXPECT_EQ(CountLogged("MM state to state"), 0) << "nothing before the fade has ended";
    StepSeconds(2.9f);  // the fade's second and the meter's going, before the boot's own load
    std::vector<std::string> meter;
    for (auto& e : engine::Log::Record())
        if (e.text.starts_with("MM state to state")) meter.push_back(e.text);
    EXPECT_EQ(meter, (std::vector<std::string>{"MM state to state Appear", "MM state to state Disappear"}));
}

}  // namespace
}  // namespace game::test
