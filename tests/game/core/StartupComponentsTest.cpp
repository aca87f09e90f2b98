// The scene start-up components: one component enabled a frame, and the scene initialiser's
// objects and pointer image.
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "game/core/DelayedLoad.h"
#include "game/core/SceneInitializer.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class StartupComponentsTest : public GameFixture {};

TEST_F(StartupComponentsTest, DelayedLoadEnablesOneComponentAFrameInListOrder) {
    std::vector<engine::Component*> parts;
    for (const char* n : {"First", "Second", "Third"}) {
        auto* c = Make(n)->AddComponent<engine::SpriteRenderer>();
        // Off to begin with, so that an enabled component can only be the work of the loader.
        c->enabled(false);
        parts.push_back(c);
    }
    auto* holder = Make("Loader");
    // Inactive while the component is added and its list filled; on an active object it could
    // start with the list still empty.
    holder->SetActive(false);
    auto* load = holder->AddComponent<DelayedLoad>();
    for (auto* c : {parts[1], parts[0], parts[2]}) load->delayedObjects.emplace_back(c);  // not scene order
    holder->SetActive(true);
    StepFrames(1);  // the frame it starts in
    auto enabled = [&] { return std::vector<bool>{parts[0]->enabled(), parts[1]->enabled(), parts[2]->enabled()}; };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    // Follows from the list order 1, 0, 2: Second comes on in the first of these frames, First in
    // the next, Third in the last. What is already on stays on.
    const std::vector<std::vector<bool>> frames = {{false, true, false}, {true, true, false}, {true, true, true}};
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f + 1);
        StepFrames(1);
        EXPECT_EQ(enabled(), frames[f]);
    }
    EXPECT_TRUE(load->delayQueue.empty());

    // A destroyed entry is skipped and the list goes on; an empty list does nothing at all.
    auto* later = Make("Later")->AddComponent<engine::SpriteRenderer>();
    later->enabled(false);
    auto* gone = Make("Gone")->AddComponent<engine::SpriteRenderer>();
    gone->enabled(false);
    auto* second = Make("Loader2");
    second->SetActive(false);
    auto* load2 = second->AddComponent<DelayedLoad>();
    // The entry to be destroyed stands first, so later can only be reached by getting past it.
    load2->delayedObjects = {gone, later};
    second->SetActive(true);
    // Destroyed after the loader became active, so the list was whole when it woke and the entry
    // is lost while the loader is in use.
    engine->world().Destroy(&gone->gameObject());
    // One frame for the start and one for each of the two entries, which is enough even if the
    // lost entry costs a frame.
    StepFrames(3);
    EXPECT_TRUE(later->enabled());
    // There is no value to compare here: the frames only have to run through.
    Make("Empty")->AddComponent<DelayedLoad>();
    StepFrames(2);
}

TEST_F(StartupComponentsTest, SceneInitializerActivatesItsObjectsOnlyWhenToldButAlwaysSetsThePointer) {
    for (bool enableObjects : {true, false}) {
        SCOPED_TRACE(enableObjects);
        // The first round leaves the pointer image set, and the second expects it empty again
        // before the start.
        engine::Screen::Reset();
        auto* a = Make("A");
        auto* b = Make("B");
        a->SetActive(false);
        b->SetActive(false);
        auto* holder = Make("Init");
        holder->SetActive(false);
        auto* init = holder->AddComponent<SceneInitializer>();
        init->sceneObjects = {a, b};
        init->enableObjects = enableObjects;
        init->mouseCursor = "art/common/cursor";
        // The objects must be switched within this call, before any frame is stepped; the pointer
        // image follows in the first frame.
        holder->SetActive(true);
        EXPECT_EQ(a->activeSelf(), enableObjects) << "when created, before it starts";
        EXPECT_EQ(b->activeSelf(), enableObjects);
        EXPECT_EQ(engine::Cursor::image(), "") << "the pointer waits for the start";
        StepFrames(1);
        EXPECT_EQ(engine::Cursor::image(), "art/common/cursor");
    }
}

}  // namespace
}  // namespace game::test
