/*
 * Checks which lifecycle hooks a World runs, in what order and how often, as objects are built,
 * switched on and off, moved, looked up and destroyed. Recorders write "label:hook" lines into the
 * fixture's journal, and the tests compare that journal after each step. Between BeginBuild and
 * EndBuild the hooks are held back until EndBuild; outside such a pair AddComponent runs created
 * and enabled itself. Started and the frame hooks come only when StepFrames advances the world.
 */
#include "tests/engine/object/ObjectFixture.h"

#include <algorithm>

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// The journal is attached after AddComponent returns. Outside a build, created and enabled have
// already run by then and go unrecorded; inside a build they run at EndBuild and are recorded.
Recorder* AddRecorder(GameObject* go, Journal& j, std::string label) {
    auto* r = go->AddComponent<Recorder>();
    r->journal = &j;
    r->label = std::move(label);
    return r;
}

// Gives the labels of the entries for one hook, in journal order: from "a:created" and "b:frame",
// asking for "frame" yields just "b". The label ends at the first colon, so labels must not
// contain one.
std::vector<std::string> Only(const Journal& j, const std::string& hook) {
    std::vector<std::string> out;
    for (auto& e : j)
        if (e.ends_with(":" + hook)) out.push_back(e.substr(0, e.find(':')));
    return out;
}

class WorldTest : public ObjectFixture {};

TEST_F(WorldTest, BuiltTreeRunsCreatedForAllBeforeAnyEnabled) {
    Journal& j = journal;
    world.BeginBuild();
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B", a);
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    // Only the root is passed; b is reached as a child of a. Created runs over the whole tree
    // before the first enabled, so an enabled hook can count on its neighbours having been
    // created.
    world.EndBuild({a});
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0], "a:created");
    EXPECT_EQ(j[1], "b:created");
    EXPECT_EQ(j[2], "a:enabled");
    EXPECT_EQ(j[3], "b:enabled");
    StepFrames(1);
    EXPECT_EQ(Only(j, "started"), (std::vector<std::string>{"a", "b"}));
    // started comes before the first frame update of the same frame
    auto firstFrame = std::find(j.begin(), j.end(), "a:frame");
    auto started = std::find(j.begin(), j.end(), "b:started");
    EXPECT_LT(started, firstFrame);
}

TEST_F(WorldTest, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    Journal& j = journal;
    world.BeginBuild();
    auto* a = world.CreateObject("A");
    auto* r = AddRecorder(a, j, "a");
    // Switched off before EndBuild, which then runs created but holds back enabled.
    r->enabled(false);
    world.EndBuild({a});
    StepFrames(2);
    EXPECT_EQ(j, (Journal{"a:created"}));
    r->enabled(true);
    // Enabling runs the enabled hook inside the call, while started waits for the next frame.
    EXPECT_EQ(j.back(), "a:enabled");
    StepFrames(1);
    EXPECT_EQ(Only(j, "started").size(), 1u);
    EXPECT_EQ(Only(j, "frame").size(), 1u);
}

TEST_F(WorldTest, InactiveObjectGetsCreatedOnlyOnFirstActivation) {
    Journal& j = journal;
    world.BeginBuild();
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B", a);
    b->SetActive(false);
    AddRecorder(b, j, "b");
    world.EndBuild({a});
    // An inactive object holds back even created, unlike a disabled component on an active object.
    EXPECT_TRUE(j.empty());
    b->SetActive(true);
    EXPECT_EQ(j, (Journal{"b:created", "b:enabled"}));
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(Only(j, "created").size(), 1u);
    // Both activations count for enabled, whereas created belongs to the first one alone.
    EXPECT_EQ(Only(j, "enabled").size(), 2u);
    EXPECT_EQ(Only(j, "disabled").size(), 1u);
}

TEST_F(WorldTest, DeactivatingParentDisablesSubtreeAndReactivationRestores) {
    Journal& j = journal;
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B", a);
    AddRecorder(b, j, "b");
    a->SetActive(false);
    // b keeps its own flag and is off only through its parent, which is why activating a is enough
    // to bring it back.
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(j.back(), "b:disabled");
    StepFrames(1);
    EXPECT_TRUE(Only(j, "frame").empty());
    a->SetActive(true);
    EXPECT_EQ(j.back(), "b:enabled");
}

TEST_F(WorldTest, DestroyNullsRefsAtOnceAndCallsDisabledThenDestroyed) {
    Journal& j = journal;
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B", a);
    auto* rb = AddRecorder(b, j, "b");
    Ref<Recorder> ref(rb);
    Ref<GameObject> goRef(b);
    // The hooks of the whole subtree run inside this call and references go null at once, but the
    // memory stays until CollectGarbage at the end of a frame.
    world.Destroy(a);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(j, (Journal{"b:disabled", "b:destroyed"}));  // created/enabled ran inside AddComponent
    EXPECT_EQ(world.FindByName("A"), nullptr);
    StepFrames(1);  // freed here; nothing dangles
}

// Destroys its own object from the first hook, then notes any later hook that still runs. The
// later hooks use the journal without a null check, so it must be set before EndBuild.
struct SelfDestroyer : Component {
    std::vector<std::string>* journal = nullptr;
    void OnCreated() override { gameObject().world().Destroy(&gameObject()); }
    void OnEnabled() override { journal->push_back("enabled"); }
    void OnStarted() override { journal->push_back("started"); }
};

TEST_F(WorldTest, DestroyInCreatedSuppressesTheRestOfTheLifecycle) {
    Journal& j = journal;
    world.BeginBuild();
    auto* a = world.CreateObject("A");
    a->AddComponent<SelfDestroyer>()->journal = &j;
    // A second component on the same object shows that the whole object falls silent, not just the
    // component that asked for it.
    AddRecorder(a, j, "a");
    world.EndBuild({a});
    StepFrames(2);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "enabled") == j.end());
    EXPECT_TRUE(Only(j, "enabled").empty());
    EXPECT_TRUE(Only(j, "started").empty());
}

// A higher order runs later; Recorder declares none and is expected to run before 100.
struct Ordered : Recorder {
    static constexpr int kExecutionOrder = 100;
};

TEST_F(WorldTest, ExecutionOrderRunsLaterTypesAfterEarlierOnes) {
    Journal& j = journal;
    auto* a = world.CreateObject("A");
    // Added first on purpose: in order of adding, "late" would come before "early".
    auto* late = a->AddComponent<Ordered>();
    late->journal = &j;
    late->label = "late";
    AddRecorder(a, j, "early");
    StepFrames(1);
    EXPECT_EQ(Only(j, "frame"), (std::vector<std::string>{"early", "late"}));
}

TEST_F(WorldTest, ReparentKeepsWorldPositionAndFollowsParentActivity) {
    auto* p = world.CreateObject("P");
    p->transform().position({10, 0, 0});
    p->transform().localScale({2, 2, 1});
    auto* c = world.CreateObject("C");
    c->transform().position({3, 4, 5});
    c->SetParent(p);
    EXPECT_NEAR(c->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 4, 1e-5);
    EXPECT_NEAR(c->transform().position().z, 5, 1e-5);
    // The offset from the parent is divided by the parent's scale: (3 - 10) / 2 = -3.5.
    EXPECT_NEAR(c->transform().localPosition().x, -3.5f, 1e-5);
    Journal& j = journal;
    AddRecorder(c, j, "c");
    auto* q = world.CreateObject("Q");
    q->SetActive(false);
    c->SetParent(q);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(j.back(), "c:disabled");
    EXPECT_EQ(p->childCount(), 0u);
    // C is inactive through Q, so the lookup finds it only with the flag that includes inactive
    // objects.
    EXPECT_EQ(world.FindByName("C", true)->Path(), "Q/C");
}

TEST_F(WorldTest, FindingRespectsActivityAndSceneOrder) {
    Journal& j = journal;
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B");
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    EXPECT_EQ(world.FindObjectOfType<Recorder>()->label, "a");
    a->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>()->label, "b");
    // With inactive objects included, a is first again because it was created first.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true)->label, "a");
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world.FindByName("A"), nullptr);
    EXPECT_EQ(world.FindByName("A", true), a);
}

TEST_F(WorldTest, SurvivorsOutliveSceneReplacement) {
    Journal& j = journal;
    auto* keep = world.CreateObject("Keep");
    auto* lose = world.CreateObject("Lose");
    AddRecorder(keep, j, "keep");
    AddRecorder(lose, j, "lose");
    world.DontDestroyOnLoad(*keep);
    Ref<GameObject> k(keep), l(lose);
    // The old scene is torn down inside this call: the checks below see the result before any
    // frame runs.
    world.ReplaceActiveScene("Next");
    EXPECT_TRUE(k);
    EXPECT_FALSE(l);
    EXPECT_EQ(Only(j, "destroyed"), (std::vector<std::string>{"lose"}));
    EXPECT_EQ(world.activeScene().name(), "Next");
    StepFrames(1);
}

TEST_F(WorldTest, SingleComponentDestroyLeavesTheObject) {
    Journal& j = journal;
    auto* a = world.CreateObject("A");
    auto* r = AddRecorder(a, j, "a");
    world.Destroy(r);
    // The component is out of reach at once, before the frame that frees it.
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(a->alive());
    StepFrames(1);
    EXPECT_TRUE(Only(j, "frame").empty());
}

// Needs no journal, so it builds its own world. The clock comes first because the scheduler refers
// to it, and the world refers to the scheduler.
TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    Clock clock;
    RoutineScheduler r{clock};
    World w{r};
    auto* o = w.CreateObject("O");
    // Angles are wrapped by whole turns: -90 + 360 = 270 and 450 - 360 = 90.
    struct Case { float in, out; } cases[] = {{90, 90}, {-90, 270}, {450, 90}, {0, 0}, {359, 359}};
    for (auto c : cases) {
        SCOPED_TRACE(c.in);
        o->transform().localEulerAngles({0, 0, c.in});
        EXPECT_NEAR(o->transform().localEulerAngles().z, c.out, 1e-3);
    }
}

}  // namespace
}  // namespace engine::test
