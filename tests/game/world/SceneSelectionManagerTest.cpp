/*
 * Tests how the selection manager passes clicks to scene objects while only one of them is allowed
 * to answer. Targets count the clicks they hear, and hits are handed straight to the manager
 * without a raycast. The restriction is set, outlived by its target and finally lifted.
 */
#include "engine/physics/BoxCollider2D.h"
#include "game/world/IMouseClickActions.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

struct CountingClick : engine::Component, IMouseClickActions {
    int clicks = 0;
    void OnMouseClickObject(engine::RaycastHit2D) override { ++clicks; }
};

class SceneSelectionManagerTest : public LevelRigFixture {
protected:
    CountingClick* Target(const char* name) {
        auto* go = Make(name);
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->size({1, 1});
        return go->AddComponent<CountingClick>();
    }
    // Fills in only the hit's collider, from which the manager has to find the clicked object.
    // Positions do not matter, so the targets may overlap.
    void Click(CountingClick* target) {
        engine::RaycastHit2D hit;
        hit.collider = target->gameObject().GetComponent<engine::Collider2D>();
        ssm->InvokeClickedOnSelectedObject(hit);
    }
};

TEST_F(SceneSelectionManagerTest, WhileOneObjectIsAnsweredAloneNoOtherHearsAClick) {
    auto* sketch = Target("Sketch");
    auto* other = Target("Umbrella");
    ssm->AnswerOnly(&sketch->gameObject());
    Click(other);
    Click(sketch);
    EXPECT_EQ(other->clicks, 0);
    EXPECT_EQ(sketch->clicks, 1);
    EXPECT_FALSE(Logged("object click with name: Umbrella"));

    // A target gone from the scene has had its turn: the rest answer again rather than nothing.
    sketch->gameObject().SetActive(false);
    Click(other);
    EXPECT_EQ(other->clicks, 1);
    // The target is active again before the restriction is lifted. Otherwise the last click would
    // get through because the target was gone, and would prove nothing about nullptr.
    sketch->gameObject().SetActive(true);
    ssm->AnswerOnly(nullptr);
    Click(other);
    EXPECT_EQ(other->clicks, 2);
}

}  // namespace
}  // namespace game::test
