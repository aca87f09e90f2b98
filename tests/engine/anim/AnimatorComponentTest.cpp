/*
 * Runs animators inside a real Engine and World, to check what a bare Animator can't show: binding
 * tracks to child objects and components, calling component methods from clip events, and
 * following enable, destroy and clone. The fixture points the asset root at the test fixtures and
 * registers the types before the Engine exists; Door() then builds the rig from a template, Step()
 * advances whole frames, and the tests read states and transforms back. The type registry, caches,
 * asset roots and log record are process-wide, so SetUp and TearDown reset them around each test.
 */
#include "engine/anim/AnimControllerCache.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/SceneAnimBinder.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include "tests/engine/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::CountLog;

constexpr float kFrame = 1.f / 60;

/// Hears the door's clip event; can destroy the animated child from inside it.
struct DoorSounds : Component {
    int creaks = 0;
    int lastArg = 0;
    bool destroyLeaf = false;
    void Creak(int arg) {
        ++creaks;
        lastArg = arg;
        // Runs while the animator is still inside its update, so the track that moves Leaf loses
        // its target halfway through.
        if (destroyLeaf) gameObject().world().Destroy(gameObject().FindChild("Leaf"));
    }
    static void Reflect(Reflector<DoorSounds>& r) { r.Method("Creak", &DoorSounds::Creak); }
};

// Has no data of its own; the 'Lamp.enabled' track drives the enabled flag it gets from Component.
struct Lamp : Component {};

class AnimatorComponentTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        Log::ClearRecord();
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures"});
        auto& reg = TypeRegistry::Get();
        // Clear comes first so that names left by another test can't clash, and the types must be
        // known before a template naming them is instantiated.
        reg.Clear();
        RegisterAnimTypes();
        reg.Component<DoorSounds>("DoorSounds");
        reg.Component<Lamp>("Lamp");
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();  // objects go before the types they name
        // Both caches can hold content loaded from the fixture root; a later test with the normal
        // roots must not be served from them.
        ClearAnimControllerCache();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
        AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
    }

    // Returns null on failure after recording the reason. EXPECT is used because GoogleTest's
    // ASSERT macros return without a value and so only work in void functions; callers therefore
    // assert the pointer before using it.
    GameObject* Door() {
        std::string error;
        auto desc = LoadTemplateDesc("anim/DoorRig", error);
        EXPECT_TRUE(desc) << error;
        if (!desc) return nullptr;
        GameObject* go = SceneBuilder::Instantiate(engine->world(), *desc, nullptr, error);
        EXPECT_TRUE(go) << error;
        return go;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }
    static std::string State(const AnimatorComponent& a) { return std::string(a.GetCurrentAnimatorStateInfo(0).name); }
};

TEST_F(AnimatorComponentTest, TriggerSwitchesOnTheNextFrameMovesTheChildAndFiresTheEventOnce) {
    GameObject* door = Door();
    ASSERT_TRUE(door);
    auto* anim = door->GetComponent<AnimatorComponent>();
    auto* sounds = door->GetComponent<DoorSounds>();
    GameObject* leaf = door->FindChild("Leaf");
    ASSERT_TRUE(anim && sounds && leaf);
    EXPECT_EQ(GetField(*anim, "controller")->ToString(), "Door");
    Step();

    anim->SetTrigger("open door");
    EXPECT_EQ(State(*anim), "Closed");  // read right after setting: still the old state
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // The leaf of a closed door rests at 0, so 1 proves that the clip's pose is written on the
    // very frame of the switch.
    EXPECT_FLOAT_EQ(leaf->transform().localPosition().x, 1);

    Step(60);  // well past the clip's end: the event passed once, the end pose holds
    EXPECT_EQ(sounds->creaks, 1);
    EXPECT_EQ(sounds->lastArg, 7);
    EXPECT_FLOAT_EQ(leaf->transform().localPosition().x, 3);
    EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);

    anim->SetTrigger("opne door");
    anim->SetTrigger("opne door");
    EXPECT_EQ(CountLog("Animator 'Door': no parameter named 'opne door'"), 1);
}

TEST_F(AnimatorComponentTest, SwitchedOffItHoldsStillAndKeepsATriggerUntilSwitchedOn) {
    struct Case {
        const char* what;
        void (*off)(AnimatorComponent&);
        void (*on)(AnimatorComponent&);
    };
    const Case cases[] = {
        {"component disabled", [](AnimatorComponent& a) { a.enabled(false); }, [](AnimatorComponent& a) { a.enabled(true); }},
        {"object inactive", [](AnimatorComponent& a) { a.gameObject().SetActive(false); },
         [](AnimatorComponent& a) { a.gameObject().SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* door = Door();
        ASSERT_TRUE(door);
        auto* anim = door->GetComponent<AnimatorComponent>();
        // Six frames put the 1 s clip about 0.1 in, so a restart from 0 would be noticed as well
        // as further progress.
        Step(6);
        float before = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;

        c.off(*anim);
        EXPECT_FALSE(anim->animator().Enabled());
        anim->SetTrigger("open door");
        anim->SetBool("IsOpen", true);
        Step(10);
        EXPECT_EQ(State(*anim), "Closed");
        EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
        EXPECT_TRUE(anim->GetBool("IsOpen"));

        c.on(*anim);
        // Switching on evaluates nothing by itself; the kept trigger is used by the next frame's
        // update.
        EXPECT_EQ(State(*anim), "Closed");
        Step();
        EXPECT_EQ(State(*anim), "Opening");
        engine->world().Destroy(door);
        Step();
    }
    // Both doors are destroyed by now, and neither way of switching off may leave an entry behind
    // in the live count.
    EXPECT_EQ(AnimatorComponent::LiveCount(), 0u);
}

TEST_F(AnimatorComponentTest, ChildDestroyedBeforeOrDuringAnUpdateIsNoLongerWritten) {
    for (bool duringEvent : {false, true}) {
        SCOPED_TRACE(duringEvent ? "destroyed by the clip event" : "destroyed between frames");
        GameObject* door = Door();
        ASSERT_TRUE(door);
        auto* anim = door->GetComponent<AnimatorComponent>();
        door->GetComponent<DoorSounds>()->destroyLeaf = duringEvent;
        Step();
        if (!duringEvent) engine->world().Destroy(door->FindChild("Leaf"));
        anim->SetTrigger("open door");
        Step(40);  // under ASan: a sink writing through a dead child would be caught here
        EXPECT_EQ(State(*anim), "Opening");
        EXPECT_EQ(door->FindChild("Leaf"), nullptr);
        // Leaf is gone by now, so both calls must cope with a track that has no object: Play would
        // write a pose at once, and Rebind looks the child up again in vain.
        anim->Play("Opening", 0, 0.5f);
        anim->Rebind();
        Step();
        engine->world().Destroy(door);
        Step();
    }
    // Both doors lose their Leaf and rebind, but they share one controller, so the line appears
    // once and not twice.
    EXPECT_EQ(CountLog("nothing to animate at 'Leaf' property 'position'"), 1);  // once per controller
}

TEST_F(AnimatorComponentTest, ACloneAnimatesItsOwnChildAndHearsItsOwnEvents) {
    GameObject* door = Door();
    ASSERT_TRUE(door);
    GameObject* copy = SceneBuilder::Clone(engine->world(), *door);
    ASSERT_TRUE(copy);
    auto* anim = copy->GetComponent<AnimatorComponent>();
    EXPECT_EQ(anim->controller(), "Door");
    anim->SetTrigger("open door");
    Step(40);  // the switch, then past the 0.5 s clip
    EXPECT_EQ(State(*anim), "Opening");
    // Only the copy got the trigger. If its tracks still pointed at the original's Leaf, or its
    // events at the original's DoorSounds, the first door would move or creak too.
    EXPECT_EQ(State(*door->GetComponent<AnimatorComponent>()), "Closed");
    EXPECT_FLOAT_EQ(copy->FindChild("Leaf")->transform().localPosition().x, 3);
    EXPECT_FLOAT_EQ(door->FindChild("Leaf")->transform().localPosition().x, 0);
    EXPECT_EQ(copy->GetComponent<DoorSounds>()->creaks, 1);
    EXPECT_EQ(door->GetComponent<DoorSounds>()->creaks, 0);
}

TEST_F(AnimatorComponentTest, ClipsComeInAuthoredOrderWithTheirLengths) {
    GameObject* door = Door();
    ASSERT_TRUE(door);
    auto* anim = door->GetComponent<AnimatorComponent>();
    auto clips = anim->AnimationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "DoorOpen");
    EXPECT_FLOAT_EQ(clips[0].length, 0.5f);
    EXPECT_EQ(clips[1].name, "Idle");
    EXPECT_FLOAT_EQ(anim->ClipLength(1), 1);
    EXPECT_EQ(AnimationClipsOf(*anim), (std::map<std::string, float>{{"DoorOpen", 0.5f}, {"Idle", 1.f}}));

    // The loader refuses duplicate names; a controller made in code can still have them.
    auto twin = std::make_shared<AnimController>(*anim->animator().Controller());
    twin->clips[1].name = "DoorOpen";
    anim->SetController(twin);
    EXPECT_TRUE(AnimationClipsOf(*anim).empty());
    EXPECT_EQ(CountLog("two animation clips are named 'DoorOpen'"), 1);
}

TEST_F(AnimatorComponentTest, TracksBindToTransformActiveComponentsAndRegisteredProperties) {
    std::vector<float> custom;
    // The prefix 'test.' routes 'test.glow' to this handler. Returning null for another value type
    // leaves such a track unbound.
    RegisterAnimProperty("test.", [&custom](GameObject& go, std::string_view, AnimValueType type) -> std::unique_ptr<PropertySink> {
        if (type != AnimValueType::Float) return nullptr;
        return MakeRefSink<float>(&go, [&custom](GameObject&, const float& f) { custom.push_back(f); });
    });
    // Each track has a single key at 1 s, so its value is the end pose. The first seven can bind;
    // the last four can't: 'position' is not a float, 'colour' is unknown, there is no component
    // 'Nope' and no child 'Missing'.
    auto controller = test::Controller(R"({
        "clips": [{"name": "All", "length": 1, "tracks": [
            {"path": "T", "property": "position.y", "type": "float", "keys": [[1, 4]]},
            {"path": "T", "property": "scale", "type": "vec2", "keys": [[1, [2, 3]]]},
            {"path": "T", "property": "scale.z", "type": "float", "keys": [[1, 5]]},
            {"path": "T", "property": "rotation.z", "type": "float", "keys": [[1, 90]]},
            {"path": "T/Bulb", "property": "active", "type": "bool", "keys": [[1, false]]},
            {"path": "T", "property": "Lamp.enabled", "type": "bool", "keys": [[1, false]]},
            {"path": "T", "property": "test.glow", "type": "float", "keys": [[1, 0.5]]},
            {"path": "T", "property": "position", "type": "float", "keys": [[1, 9]]},
            {"path": "T", "property": "colour", "type": "float", "keys": [[1, 9]]},
            {"path": "T", "property": "Nope.enabled", "type": "bool", "keys": [[1, true]]},
            {"path": "Missing", "property": "position.x", "type": "float", "keys": [[1, 9]]}]}],
        "states": [{"name": "All", "clip": "All"}]})");
    World& world = engine->world();
    GameObject* root = world.CreateObject("Rig");
    GameObject* t = world.CreateObject("T", root);
    GameObject* bulb = world.CreateObject("Bulb", t);
    auto* lamp = t->AddComponent<Lamp>();
    auto* anim = root->AddComponent<AnimatorComponent>();
    anim->SetController(controller);
    // Play at normalised time 1 writes the end pose at once, so no Step is needed before the
    // checks.
    anim->Play("All", 0, 1);

    Transform& tr = t->transform();
    EXPECT_FLOAT_EQ(tr.localPosition().y, 4);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 0);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2);
    EXPECT_FLOAT_EQ(tr.localScale().y, 3);
    EXPECT_FLOAT_EQ(tr.localScale().z, 5);
    EXPECT_NEAR(tr.localEulerAngles().z, 90, 1e-3);
    EXPECT_FALSE(bulb->activeSelf());
    EXPECT_FALSE(lamp->enabled());
    EXPECT_EQ(custom, std::vector<float>{0.5f});
    for (const char* unbound : {"at 'T' property 'position'", "at 'T' property 'colour'",
                                "at 'T' property 'Nope.enabled'", "at 'Missing' property 'position.x'"}) {
        SCOPED_TRACE(unbound);
        EXPECT_EQ(CountLog(std::string("nothing to animate ") + unbound), 1);
    }
    // The handler refers to the local vector above, so it must not stay registered after the test
    // returns.
    RegisterAnimProperty("test.", nullptr);
}

TEST_F(AnimatorComponentTest, RunsOncePerFrameOnScaledTimeTimesItsSpeed) {
    GameObject* a = Door();
    GameObject* b = Door();
    ASSERT_TRUE(a && b);
    auto* fast = b->GetComponent<AnimatorComponent>();
    std::string error;
    ASSERT_TRUE(SetField(*fast, "speed", Value(2.0), error)) << error;
    engine->clock().timeScale(0.5f);
    Step(30);  // 0.25 s of game time
    // 30 frames of 1/60 s at time scale 0.5 make 0.25 s, a quarter of the 1 s clip; speed 2
    // doubles that to 0.5. An animator updated twice per frame would wrongly show 0.5 here.
    EXPECT_NEAR(a->GetComponent<AnimatorComponent>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-4);
    EXPECT_NEAR(fast->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-4);
    EXPECT_EQ(AnimatorComponent::LiveCount(), 2u);
}

}  // namespace
}  // namespace engine
