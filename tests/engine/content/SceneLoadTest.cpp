#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

#include "tests/support/FixtureProbe.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

std::string Errors() {
    std::string s;
    for (auto& e : Log::Record())
        if (e.level == LogLevel::Error) s += e.text + "\n";
    return s;
}

class SceneLoadTest : public ::testing::Test {
protected:
    Clock clock;
    RoutineScheduler routines{clock};
    World world{routines};
    SceneManager scenes{world};

    void SetUp() override {
        Log::ClearRecord();
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures"});
        scenes.ReloadBuildList();
        scenes.deterministic(true);
        TypeRegistry::Get().Clear();
        RegisterFixtureProbe();
        CurrentWorld() = &world;
    }
    void TearDown() override {
        AssetDatabase::Get().Clear();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
        CurrentWorld() = nullptr;
    }
    void Frame() {
        clock.BeginFrame(1.f / 60);
        world.RunPendingStarts();
        world.RunFrame();
        routines.ResumeFrameWaits();
        scenes.Update();
        world.CollectGarbage();
    }
    Probe* ProbeAt(const char* path) {
        auto* go = world.activeScene().Find(path);
        return go ? go->GetComponent<Probe>() : nullptr;
    }
};

TEST_F(SceneLoadTest, BuildsTreeWithReferencesTemplatesAndAssets) {
    ASSERT_TRUE(scenes.LoadSceneNow("Room")) << Errors();
    EXPECT_EQ(scenes.activeSceneName(), "Room");
    Probe* door = ProbeAt("Room/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->gameObject().layer(), 4);
    EXPECT_EQ(door->gameObject().transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(door->other.Get(), ProbeAt("Room/Lamp"));
    EXPECT_EQ(door->part.Get(), ProbeAt("Room/Lamp")) << "a component named by its type";
    EXPECT_TRUE(door->createdSawOther) << "fields are set before any created step";
    ASSERT_NE(door->channel.Get(), nullptr);
    EXPECT_EQ(door->channel->count, 3);
    EXPECT_EQ(door->channel->name(), "ping");
    // Template: its own references resolve inside the instance, overrides from the scene.
    Probe* prop = ProbeAt("Prop");
    Probe* handle = ProbeAt("Prop/Handle");
    ASSERT_TRUE(prop && handle);
    EXPECT_EQ(prop->label, "overridden");
    EXPECT_EQ(prop->other.Get(), door);
    EXPECT_EQ(handle->other.Get(), prop);
    EXPECT_EQ(prop->gameObject().transform().position().x, 5.f);
    // The inactive lamp was not created yet.
    EXPECT_FALSE(ProbeAt("Room/Lamp")->created());
    EXPECT_EQ(scenes.BuildIndexOf("Other"), 1);
}

TEST_F(SceneLoadTest, BadContentFailsWithOneLineNamingFileObjectAndFieldAndKeepsTheScene) {
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    struct Case { const char* scene; std::vector<std::string> needles; } cases[] = {
        {"BadField", {"scenes/BadField.json", "A/B", "lable"}},
        {"BadRef", {"scenes/BadRef.json", "A", "Probe.other", "Nowhere"}},
        {"BadType", {"scenes/BadType.json", "Nope"}},
        {"BadJson", {"scenes/BadJson.json", "line"}},
        {"Missing", {"Missing"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Log::ClearRecord();
        EXPECT_FALSE(scenes.LoadSceneNow(c.scene));
        auto errors = Errors();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        for (auto& n : c.needles) EXPECT_NE(errors.find(n), std::string::npos) << n << " in " << errors;
        EXPECT_EQ(scenes.activeSceneName(), "Other");
        EXPECT_NE(ProbeAt("Solo"), nullptr);
    }
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtPointNineUntilAllowedAndKeepsSurvivors) {
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    auto* keeper = world.CreateObject("Keeper");
    world.DontDestroyOnLoad(*keeper);
    auto op = scenes.LoadSceneAsync("Room");
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Other");
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(scenes.activeSceneName(), "Room");
    EXPECT_EQ(world.FindByName("Keeper"), keeper);
    EXPECT_EQ(world.FindByName("Solo"), nullptr);
}

TEST_F(SceneLoadTest, QueuedLoadsActivateInRequestOrderAndFailuresEndCleanly) {
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    auto first = scenes.LoadSceneAsync("Room");
    auto second = scenes.LoadSceneAsync("Other");
    auto bad = scenes.LoadSceneAsync("Missing");
    first->allowSceneActivation = false;
    Frame();
    // The second is ready and allowed but waits for the first.
    EXPECT_FALSE(second->isDone());
    first->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(first->isDone() && second->isDone() && bad->isDone());
    EXPECT_TRUE(bad->failed());
    EXPECT_EQ(scenes.activeSceneName(), "Other");
}

TEST_F(SceneLoadTest, SecondSynchronousLoadInAFrameIsIgnored) {
    scenes.LoadScene("Room");
    scenes.LoadScene("Other");
    Frame();
    EXPECT_EQ(scenes.activeSceneName(), "Room");
    bool logged = false;
    for (auto& e : Log::Record()) logged |= e.text.find("ignored") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SceneLoadTest, InstantiateAndCloneRunCallbacksAtOnceAndRemapInnerReferences) {
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    auto* tpl = AssetDatabase::Get().Load<ObjectTemplate>("templates/Prop");
    ASSERT_NE(tpl, nullptr);
    GameObject* a = SceneBuilder::Instantiate(world, *tpl);
    ASSERT_NE(a, nullptr);
    Probe* prop = a->GetComponent<Probe>();
    EXPECT_TRUE(prop->created());
    EXPECT_EQ(prop->other.Get(), a->FindChild("Handle")->GetComponent<Probe>());
    GameObject* b = SceneBuilder::Clone(world, *a);
    ASSERT_NE(b, nullptr);
    Probe* copy = b->GetComponent<Probe>();
    EXPECT_TRUE(copy->created());
    EXPECT_EQ(copy->label, "prop");
    EXPECT_EQ(copy->other.Get(), b->FindChild("Handle")->GetComponent<Probe>());
    EXPECT_NE(copy->other.Get(), prop->other.Get());
}

}  // namespace
}  // namespace engine::test
