// The click ripple through the real input path: a ring where an accepted click lands that
// removes itself when its particles end, none for a click while interaction is refused, and the
// muted ring where a click reached an object that set nothing going.
#include "engine/content/AssetDatabase.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/EngineTypes.h"
#include "game/presentation/MouseEffectManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

// A piece of furniture that hears the click and does nothing with it.
struct SilentProp : engine::Component, IMouseClickActions {
    void OnMouseClickObject(engine::RaycastHit2D) override {}
};
// One that answers it with something the player sees later.
struct AnsweringProp : ExtendedBehavior, IMouseClickActions {
    bool done = false;
    void OnMouseClickObject(engine::RaycastHit2D) override { WaitAndThenDo(0.5f, [this] { done = true; }); }
};

class ClickRippleTest : public LevelRigFixture {
protected:
    engine::InputSystem* input = nullptr;
    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterEngineTypes();
        input = &engine::InstallInputSystem(*engine);
        input->SetScreenSize(1600, 900);
        engine::InstallRenderSystem(*engine, nullptr);
        auto* effects = ssm->gameObject().AddComponent<MouseEffectManager>();
        std::string error;
        effects->outwardClickRipple = dynamic_cast<engine::ObjectTemplate*>(engine::AssetDatabase::Get().Load("templates/ClickRipple", error));
        ASSERT_TRUE(effects->outwardClickRipple) << error;
        effects->mutedClickRipple = dynamic_cast<engine::ObjectTemplate*>(engine::AssetDatabase::Get().Load("templates/ClickRippleMuted", error));
        ASSERT_TRUE(effects->mutedClickRipple) << error;
        StepFrames(1);
    }
    void ClickAt(engine::Vec2 pixels) {
        const auto f = input->state().Frame();
        input->scripted().Queue(f + 1, engine::InputAction::PointerMove(pixels));
        input->scripted().Queue(f + 1, engine::InputAction::MouseDown(0));
        input->scripted().Queue(f + 2, engine::InputAction::MouseUp(0));
        StepFrames(2);
    }
    int Ripples(const char* name = "ClickRipple") const {
        const engine::Scene& scene = engine->world().activeScene();
        int n = 0;
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (auto* root = scene.GetRoot(i); root && root->alive() && root->name() == name) ++n;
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

TEST_F(ClickRippleTest, AClickThatReachesAnObjectAndChangesNothingLeavesTheMutedRing) {
    ssm->catSceneActive = true;
    auto prop = [&](const char* name, float x) {
        engine::GameObject* go = Make(name);
        go->layer(engine::Layers::NameToLayer("CAT"));
        go->transform().position({x, 0, 0});
        go->AddComponent<engine::BoxCollider2D>()->size({1, 1});
        return go;
    };
    prop("Silent", -2)->AddComponent<SilentProp>();
    prop("Bare", 0);  // a collider with no click handler at all
    auto* answering = prop("Answering", 2)->AddComponent<AnsweringProp>();
    StepFrames(1);
    struct Case {
        const char* what;
        engine::Vec2 pixels;  // 1600x900, 10 units high: 90 pixels a unit
        int muted, plain;
    };
    const Case cases[] = {
        {"furniture that ignores the click", {800 - 180, 450}, 1, 0},
        {"a collider without a handler", {800, 450}, 1, 0},
        {"an object that answers", {800 + 180, 450}, 0, 1},
        {"bare wall: nothing reached", {800, 800}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClickAt(c.pixels);
        EXPECT_EQ(Ripples("ClickRippleMuted"), c.muted);
        EXPECT_EQ(Ripples("ClickRipple"), c.plain);
        StepSeconds(1);
        EXPECT_EQ(Ripples("ClickRippleMuted") + Ripples("ClickRipple"), 0);
    }
    EXPECT_TRUE(answering->done);
}

}  // namespace
}  // namespace game::test
