// The click ripple through the real input path: a ring where an accepted click lands that
// removes itself when its particles end, and none for a click while interaction is refused.
#include "engine/content/AssetDatabase.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/EngineTypes.h"
#include "game/presentation/MouseEffectManager.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

class ClickRippleTest : public LevelRigFixture {
protected:
    engine::InputSystem* input = nullptr;
    void SetUp() override {
        engine::RegisterEngineTypes();
        LevelRigFixture::SetUp();
        input = &engine::InstallInputSystem(*engine);
        input->SetScreenSize(1600, 900);
        engine::InstallRenderSystem(*engine, nullptr);
        auto* effects = ssm->gameObject().AddComponent<MouseEffectManager>();
        std::string error;
        effects->outwardClickRipple = dynamic_cast<engine::ObjectTemplate*>(engine::AssetDatabase::Get().Load("templates/ClickRipple", error));
        ASSERT_TRUE(effects->outwardClickRipple) << error;
        StepFrames(1);
    }
    void ClickAt(engine::Vec2 pixels) {
        const auto f = input->state().Frame();
        input->scripted().Queue(f + 1, engine::InputAction::PointerMove(pixels));
        input->scripted().Queue(f + 1, engine::InputAction::MouseDown(0));
        input->scripted().Queue(f + 2, engine::InputAction::MouseUp(0));
        StepFrames(2);
    }
    int Ripples() const {
        const engine::Scene& scene = engine->world().activeScene();
        int n = 0;
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (auto* root = scene.GetRoot(i); root && root->alive() && root->name() == "ClickRipple") ++n;
        return n;
    }
};

TEST_F(ClickRippleTest, AnAcceptedClickLeavesARingThatGoesByItselfARefusedOneNone) {
    ClickAt({1200, 450});  // right of the centre: x = 5 * 16/9 * 0.5 = 2.22 units
    ASSERT_EQ(Ripples(), 1);
    auto* ring = engine->world().activeScene().Find("ClickRipple");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->transform().position().x, 5.f * 16 / 9 * 0.5f, 0.02f);
    EXPECT_NEAR(ring->transform().position().y, 0, 0.02f);
    EXPECT_FLOAT_EQ(ring->transform().position().z, 0);
    StepSeconds(1);
    EXPECT_EQ(Ripples(), 0) << "removed once its particles ended";

    ssm->PlayerInteractionAllowed(false);
    ClickAt({800, 450});
    StepFrames(2);
    EXPECT_EQ(Ripples(), 0) << "the prompt answers a refused click, not the ring";
}

}  // namespace
}  // namespace game::test
