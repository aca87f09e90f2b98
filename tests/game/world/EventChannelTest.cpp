/*
 * Tests the event channels that connect scene objects: authored and runtime listeners, listeners
 * tied to an owner, channels with a value, and reactions looked up by state name. Listeners mostly
 * write to the fixture's journal, so its order and length show who was called. Some channels are
 * loaded assets that outlive the objects listening to them, which is why destroying a listener's
 * object and raising again is checked.
 */
#include "engine/reflect/Reflection.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ReactionController.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class EventChannelTest : public GameFixture {};

TEST_F(EventChannelTest, RaiseCallsAuthoredThenRuntimeListenersAndLogsOnce) {
    auto* toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
    ASSERT_NE(toCrow, nullptr);
    auto* go = Make("Reactor");
    auto* rc = go->AddComponent<ReactionController>();
    // The authored entry names its method as a string, so the component needs its reflected type
    // for the method to be found.
    rc->typeInfo(engine::TypeRegistry::Get().Find("ReactionController"), "ReactionController");
    std::string err;
    ASSERT_TRUE(toCrow->gameEventHandler.FromValue(
        engine::Value(engine::Value::List{engine::Value(engine::Value::Map{{"target", engine::Value(rc)}, {"method", "InvokeClickedEvent"}})}), err))
        << err;
    rc->clickedEvent.AddListener([&] { journal.push_back("authored"); });
    toCrow->AddListener([&] { journal.push_back("runtime"); });
    toCrow->RaiseEvent();
    EXPECT_EQ(journal, (std::vector<std::string>{"authored", "runtime"}));
    EXPECT_EQ(CountLogged("-> Event sceneSwitchToCrow is triggered!"), 1);
    // A reload destroys the scene's listeners; the channel outlives them safely.
    engine->world().Destroy(go);
    toCrow->RaiseEvent();
    // Two entries from the first raise plus one: the authored listener went with its object, while
    // the runtime one has no owner and still answers.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(EventChannelTest, EndOfLevelWithNoListenerIsSilentAndOwnedListenersDie) {
    auto* end = engine::AssetDatabase::Get().Load<EndOfLevelEvent>("data/events/EndOfLevelEvent");
    ASSERT_NE(end, nullptr);
    // Loading the asset may have logged something, and the check below wants the whole record
    // empty.
    engine::Log::ClearRecord();
    end->RaiseEvent();
    EXPECT_TRUE(engine::Log::Record().empty());
    auto* owner = Make("Music");
    // Passing the owner ties the listener's life to it: the raise before the destruction is heard,
    // the one after is not, which leaves one entry.
    end->AddListener([&] { journal.push_back("stop music"); }, owner);
    end->RaiseEvent();
    engine->world().Destroy(owner);
    end->RaiseEvent();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(EventChannelTest, GenericChannelLogsItsValue) {
    ZeriGenericGameEvent ch;
    ch.name("cue");
    int got = 0;
    // The spelled-out function type selects the int form of listener; the same channel also
    // accepts a float below.
    ch.AddListener(std::function<void(int)>([&](int v) { got = v; }));
    ch.RaiseEvent(4);
    EXPECT_EQ(got, 4);
    EXPECT_TRUE(Logged("-> Event cue is triggered with parameter 4."));
    ch.RaiseEvent(0.5f);
    EXPECT_TRUE(Logged("-> Event cue is triggered with parameter 0.5."));
}

TEST_F(EventChannelTest, ReactionSetFindsEntriesByStateNameNotEnumeratorName) {
    auto* set = Make("Set")->AddComponent<ReactionControllerSet>();
    ReactionControllerSet::MyStateMachineDictionary a, b;
    // This entry is found under "clicked", the state name belonging to the enumerator. The
    // enumerator's own spelling finds nothing and only logs.
    a.availableStateNames = FSMEvents::FSMEventsEnum::MOUSE_CLICK;
    a.eventContainer.eventList.AddListener([&] { journal.push_back("clicked"); });
    b.customStateName = "opened";
    b.eventContainer.eventList.AddListener([&] { journal.push_back("opened"); });
    set->inspectorDictionary = {a, b};
    // Builds the lookup from inspectorDictionary, so it has to run after the entries are set.
    set->OnCreated();
    set->invokeEventInState("clicked");
    set->invokeEventInState("opened");
    set->invokeEventInState("MOUSE_CLICK");
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "opened"}));
    EXPECT_TRUE(Logged("State MOUSE_CLICK does not exists! Did you add it?"));
    // A second entry for "clicked" makes the name ambiguous, so building the lookup again must
    // throw.
    set->inspectorDictionary.push_back(a);
    EXPECT_THROW(set->OnCreated(), std::runtime_error);
}

}  // namespace
}  // namespace game::test
