/*
 * Loads small fixture scenes and templates through SceneManager and SceneBuilder and checks the
 * objects that come out, mainly through the Probe component. Content is read from the fixture
 * folder, turned into descriptions, built into the World, and its references are resolved to live
 * components. Scene changes that are queued take effect in Frame, which runs the parts of the
 * engine in a fixed order. The type registry, asset cache, template cache and current world are
 * shared by the whole process, so SetUp and TearDown reset them around each test.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/LayoutTable.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/Layers.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

#include "tests/support/FixtureProbe.h"
#include "tests/support/TwoWorldLayers.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Error lines recorded since the last ClearRecord, each ended by a newline so that a test can
// count them. Lower levels are left out.
std::string Errors() {
    std::string s;
    for (auto& e : Log::Record())
        if (e.level == LogLevel::Error) s += e.text + "\n";
    return s;
}

class SceneLoadTest : public ::testing::Test {
protected:
    TwoWorldLayers layers;  // the fixture scenes stand in the cat world
    // The order of these members matters: the routines refer to the clock, the world to the
    // routines and the scenes to the world. Each is built after what it uses and destroyed before
    // it.
    Clock clock;
    RoutineScheduler routines{clock};
    World world{routines};
    SceneManager scenes{world};

    void SetUp() override {
        Log::ClearRecord();
        // The roots come before ReloadBuildList, so the list is reloaded with the fixture folder
        // already in place.
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures"});
        scenes.ReloadBuildList();
        scenes.deterministic(true);
        // Types left over from elsewhere are cleared first, so the fixture's Probe is registered
        // into an empty registry.
        TypeRegistry::Get().Clear();
        RegisterFixtureProbe();
        CurrentWorld() = &world;
    }
    void TearDown() override {
        AssetDatabase::Get().Clear();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
        // The world is a member and dies with the fixture right after this, so the global pointer
        // must not outlive it.
        CurrentWorld() = nullptr;
    }
    // One engine frame. Queued scene loads are handled in scenes.Update, after the objects and
    // routines have run, and garbage is collected last, so objects of a scene replaced in this
    // frame are gone when it returns.
    void Frame() {
        clock.BeginFrame(1.f / 60);
        world.RunPendingStarts();
        world.RunFrame();
        routines.ResumeFrameWaits();
        scenes.Update();
        world.CollectGarbage();
    }
    // Null when the path leads nowhere or the object has no Probe. Paths start at the roots of the
    // active scene.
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
    // Both fields must lead to the same component, whichever way the reference is written.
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
    // An override written in the scene resolves in the scene and reaches the door, while the
    // handle's reference, written in the template, stays inside the instance.
    EXPECT_EQ(prop->other.Get(), door);
    EXPECT_EQ(handle->other.Get(), prop);
    EXPECT_EQ(prop->gameObject().transform().position().x, 5.f);
    // The inactive lamp was not created yet.
    EXPECT_FALSE(ProbeAt("Room/Lamp")->created());
    EXPECT_EQ(scenes.BuildIndexOf("Other"), 1);
}

TEST_F(SceneLoadTest, ATemplateInstanceAmongAnotherInstancesChildrenResolvesInsideItself) {
    ASSERT_TRUE(scenes.LoadSceneNow("NestedTemplates")) << Errors();
    Probe* inner = ProbeAt("Shelf/Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->other.Get(), ProbeAt("Shelf/Inner/Handle"));
    EXPECT_EQ(ProbeAt("Shelf/Inner/Handle")->other.Get(), inner);
    // The outer instance has a Handle of its own, so the same name must lead to a different object
    // depending on which instance wrote it.
    EXPECT_EQ(ProbeAt("Shelf")->other.Get(), ProbeAt("Shelf/Handle"));
    EXPECT_EQ(ProbeAt("Shelf/Note")->other.Get(), ProbeAt("Room/Lamp")) << "what the scene writes resolves in the scene";
}

TEST_F(SceneLoadTest, ReferencesLandWhereAWalkDownThePathWould) {
    ASSERT_TRUE(scenes.LoadSceneNow("SameNames")) << Errors();
    struct Case { const char* from; const char* path; const char* label; };
    const Case cases[] = {
        {"ToTwin", "Twin", "first twin"},
        {"ToOnly", "Twin/Only", "only"},
        {"ToDeep", "Twin/Deep", "first deep"},  // only the second twin has one; its first
        {"ToLeaf", "Twin/Deep/Leaf", "leaf"},
        {"ToSelfChild", "Twin/Deep", "first deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Probe* from = ProbeAt(c.from);
        ASSERT_TRUE(from && from->other.Get());
        EXPECT_EQ(from->other->label, c.label);
        // Compares the object itself, since a matching label alone would not show that both
        // lookups agree on which twin to take.
        EXPECT_EQ(from->other.Get(), ProbeAt(c.path)) << "the same object as the scene's own lookup";
    }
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
        // Exactly one line: a failure must not be reported again by each layer it passes through,
        // nor spread over several lines.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        for (auto& n : c.needles) EXPECT_NE(errors.find(n), std::string::npos) << n << " in " << errors;
        // The failed load has to stop before the old scene is touched, so both its name and its
        // objects are still there.
        EXPECT_EQ(scenes.activeSceneName(), "Other");
        EXPECT_NE(ProbeAt("Solo"), nullptr);
    }
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtPointNineUntilAllowedAndKeepsSurvivors) {
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    auto* keeper = world.CreateObject("Keeper");
    world.DontDestroyOnLoad(*keeper);
    auto op = scenes.LoadSceneAsync("Room");
    // Loading goes on while activation is held back. Progress then stops at 0.9, and five frames
    // show that it does not creep further or finish by itself.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Other");
    op->allowSceneActivation = true;
    // Once allowed, a single frame is enough to switch scenes and to collect the old scene's
    // objects.
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(scenes.activeSceneName(), "Room");
    // The same object, not a copy: DontDestroyOnLoad carries it across the change, while Solo goes
    // with its scene.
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
    // Releasing the first lets the whole queue through in one frame: Room, then Other, then the
    // failure.
    Frame();
    EXPECT_TRUE(first->isDone() && second->isDone() && bad->isDone());
    EXPECT_TRUE(bad->failed());
    // Other was requested after Room, so it must end up active. If it had overtaken Room, Room
    // would be active here. The failed load leaves the active scene as it is.
    EXPECT_EQ(scenes.activeSceneName(), "Other");
}

TEST_F(SceneLoadTest, SecondSynchronousLoadInAFrameIsIgnored) {
    scenes.LoadScene("Room");
    scenes.LoadScene("Other");
    Frame();
    // The first request wins and the second is dropped with a log entry; it neither replaces the
    // first nor waits for a later frame.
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
    // No Frame has run since Instantiate, so the created step must have happened inside the call.
    EXPECT_TRUE(prop->created());
    EXPECT_EQ(prop->other.Get(), a->FindChild("Handle")->GetComponent<Probe>());
    GameObject* b = SceneBuilder::Clone(world, *a);
    ASSERT_NE(b, nullptr);
    Probe* copy = b->GetComponent<Probe>();
    EXPECT_TRUE(copy->created());
    EXPECT_EQ(copy->label, "prop");
    // The clone's reference points to its own handle. A plain copy of the field would still point
    // into the original, which the last check rules out.
    EXPECT_EQ(copy->other.Get(), b->FindChild("Handle")->GetComponent<Probe>());
    EXPECT_NE(copy->other.Get(), prop->other.Get());
}

TEST_F(SceneLoadTest, LayoutEntriesSelfReferencesInheritedLayersAndTemplateParameters) {
    ASSERT_TRUE(scenes.LoadSceneNow("Lamps")) << Errors();
    auto at = [&](const char* path) { return world.activeScene().Find(path); };
    // Layout entries: a sprite's own line, per world, in the world whatever the parent.
    EXPECT_EQ(at("CatWorld/Lit")->transform().position(), (Vec3{1.5f, 2, 0}));
    EXPECT_EQ(at("CatWorld/Plain")->transform().position(), (Vec3{4, -2, 0}));
    EXPECT_EQ(at("Moved/Placed")->transform().position(), (Vec3{-1.5f, 2, 0}));
    // The layout entry gives a place in the world, so the local one makes up for the parent: with
    // the parent at x = 10, -1.5 - 10 = -11.5.
    EXPECT_EQ(at("Moved/Placed")->transform().localPosition(), (Vec3{-11.5f, 2, 0}));
    // Layers: a child without one takes its parent's, also into a template instance.
    int cat = Layers::NameToLayer("CAT");
    for (const char* p : {"CatWorld/Lit", "CatWorld/Lit/Bulb", "CatWorld/Plain", "CatWorld/Plain/Inherits"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(at(p)->layer(), cat);
    }
    // A layer written on the child itself wins over the parent's, even when it is the default one.
    EXPECT_EQ(at("CatWorld/Plain/Own")->layer(), Layers::kDefault);
    EXPECT_EQ(at("Nested/A")->layer(), Layers::kDefault);
    // "." in a scene is the object itself, "./Name" its child; in a template "." is the template's root.
    EXPECT_EQ(ProbeAt("CatWorld/Plain")->other.Get(), ProbeAt("CatWorld/Plain/Inherits"));
    // A reference to oneself is valid and gives the object's own Probe.
    EXPECT_EQ(ProbeAt("CatWorld/Plain/Inherits")->other.Get(), ProbeAt("CatWorld/Plain/Inherits"));
    EXPECT_EQ(ProbeAt("CatWorld/Lit/Bulb")->other.Get(), ProbeAt("CatWorld/Lit"));
    // Parameters: given, defaulted, left out, inside a text; references resolve where they were written.
    Probe* lit = ProbeAt("CatWorld/Lit");
    EXPECT_EQ(lit->label, "lit");
    EXPECT_EQ(lit->frames, 3);
    EXPECT_EQ(lit->other.Get(), ProbeAt("CatWorld/Plain"));
    EXPECT_EQ(ProbeAt("CatWorld/Lit/Bulb")->label, "bulb of lit (lamp)");
    // The reference passes through two sets of parameters, yet it must still resolve from the
    // scene where it was written and not inside either template.
    EXPECT_EQ(ProbeAt("Nested/A")->other.Get(), ProbeAt("CatWorld/Plain")) << "the scene's reference, handed on twice";
    EXPECT_EQ(ProbeAt("Nested/B")->other.Get(), ProbeAt("Nested/A")) << "the outer template's own object";
    EXPECT_EQ(ProbeAt("Nested/B/Bulb")->label, "bulb of b (second)");
    EXPECT_EQ(ProbeAt("Outer/Inner")->other.Get(), ProbeAt("CatWorld/Plain"))
        << "a scene reference handed to an instance among another instance's children";
    EXPECT_EQ(ProbeAt("Outer/Inner/Bulb")->other.Get(), ProbeAt("Outer/Inner"));
    // A parameter without a value drops the whole field, so the position keeps its default rather
    // than failing as an empty entry.
    EXPECT_EQ(at("Nested/A")->transform().localPosition(), (Vec3{0, 0, 0})) << "an unset place leaves the key out";
    EXPECT_EQ(ProbeAt("Nested/A")->frames, 0);
}

TEST_F(SceneLoadTest, ParameterAndLayoutMistakesNameTheFileTheObjectAndTheField) {
    std::string error;
    auto layout = std::make_shared<LayoutTable>();
    // The first two words of a line form the key, as in "cat/lamp", and the numbers after them are
    // the place. The repeated "crow twin" parses without error; it is reported when something asks
    // for that entry, since only then is it unclear which line is meant.
    ASSERT_TRUE(LayoutTable::Parse("cat lamp 1 2\nalt lit 1 2\ncrow twin 1 1\ncrow twin 2 2\n", *layout, error)) << error;
    struct Case {
        const char* json;
        bool withLayout;
        // Each part must appear in the error. A value that was passed in but turns out wrong
        // inside a template is named twice over: by the object in the room and by the template's
        // field that used it, as with "cat/lamb".
        std::vector<std::string> needles;
    } cases[] = {
        {R"({"name": "L", "template": "templates/Lamp", "params": {"label": "x", "lable": "y"}})", true,
         {"room.json: L: params.lable", "templates/Lamp.json has no parameter 'lable'", "label, at, target"}},
        {R"({"name": "L", "template": "templates/Lamp", "params": {"at": "cat/lamp"}})", true,
         {"room.json: L: params", "needs 'label'"}},
        {R"({"name": "R", "children": [{"name": "L", "template": "templates/Lamp", "params": {"label": "x", "at": "cat/lamb"}}]})",
         true, {"room.json: R/L", "templates/Lamp.json: Lamp: position", "no entry 'cat/lamb'"}},
        {R"({"name": "P", "position": "crow/twin"})", true, {"room.json: P: position", "'crow/twin'", "lines 3 and 4"}},
        {R"({"name": "P", "position": "cat/lamp"})", false, {"room.json: P: position", "names no layout file"}},
        {R"({"name": "P", "params": {"label": "x"}})", true, {"room.json: P: params", "only an object with a \"template\""}},
        {R"({"name": "U", "template": "templates/Undeclared"})", true, {"room.json: U: template", "Undeclared.json", "${lable}"}},
        {R"({"name": "L", "template": "templates/Lamp", "params": ["label"]})", true, {"room.json: L: params", "expects"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        Value v;
        // The text itself is valid JSON in every case, so the failure below comes from reading it
        // as an object.
        ASSERT_TRUE(ParseJson(c.json, v, error)) << error;
        ObjectDesc desc;
        ContentContext context;
        // Without this the context has no layout table, and a position given by name has nothing
        // to be looked up in.
        if (c.withLayout) context.layout = layout;
        // The string is shared by all cases, so it is emptied to keep an earlier message from
        // satisfying this one's needles.
        error.clear();
        EXPECT_FALSE(ParseObjectDesc(v, desc, "scenes/room.json", "", context, error));
        for (auto& n : c.needles) EXPECT_NE(error.find(n), std::string::npos) << n << " in " << error;
    }
}

TEST_F(SceneLoadTest, TemplateWithRequiredParametersLoadsAsAnAssetButInstantiatesOnlyWithThem) {
    std::string error;
    auto* tpl = AssetDatabase::Get().Load<ObjectTemplate>("templates/Lamp");
    ASSERT_NE(tpl, nullptr);
    // The template is known but has no finished description, because its text cannot be filled in
    // without a label. Code that uses desc must expect null here.
    EXPECT_EQ(tpl->desc, nullptr);
    ASSERT_TRUE(scenes.LoadSceneNow("Other"));
    EXPECT_EQ(SceneBuilder::Instantiate(world, *tpl), nullptr);
    // Only the required parameter is listed; "at" and "target" may be left out.
    EXPECT_NE(Errors().find("templates/Lamp.json: needs parameters (label)"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace engine::test
