/*
 * Exercises an event list that mixes calls authored as data with listeners added from code.
 * FromValue turns a list of maps, one for each call, into bound calls or returns false with a
 * reason, and Invoke then runs them with the raised arguments. Method and component names are
 * looked up in the global type registry, so the target type must be registered before lists are
 * read. Calls that run append to the fixture's journal, which shows both what ran and in what
 * order.
 */
#include "engine/event/EventList.h"

#include "engine/reflect/Reflection.h"
#include "tests/engine/object/ObjectFixture.h"

namespace engine::test {
namespace {

struct Target : Component {
    // Dereferenced without a check by the methods below, so it must be set before a call arrives;
    // Make does that.
    std::vector<std::string>* journal = nullptr;
    void Hit() { journal->push_back("hit"); }
    void Take(float v) { journal->push_back("take " + Value(v).ToString()); }
    void OnRaised() { journal->push_back("member"); }
    // Registers Hit and Take by name for authored calls. OnRaised is left out, so the tests reach
    // it through a member pointer instead.
    static void Reflect(Reflector<Target>& r) { r.Method("Hit", &Target::Hit).Method("Take", &Target::Take); }
};

class EventListTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        TypeRegistry::Get().Clear();
        TypeRegistry::Get().Component<Target>("Target");
    }
    void TearDown() override { TypeRegistry::Get().Clear(); ObjectFixture::TearDown(); }
    Target* Make(const char* name) {
        auto* go = world.CreateObject(name);
        // Adds the component through its registered name; the cast is valid because SetUp binds
        // "Target" to this very type.
        auto* t = static_cast<Target*>(TypeRegistry::Get().Find("Target")->addTo(*go));
        t->journal = &journal;
        return t;
    }
    // Optional entries are left out of the map when not given, so the reader meets a missing key,
    // not an empty value. The "needs an argument" case rests on this.
    static Value Call(Object* target, const char* method, std::optional<Value> arg = {}, const char* comp = nullptr) {
        Value::Map m{{"target", Value(target)}, {"method", Value(method)}};
        if (comp) m.emplace_back("component", Value(comp));
        if (arg) m.emplace_back("arg", *arg);
        return Value(std::move(m));
    }
};

TEST_F(EventListTest, AuthoredCallsRunBeforeRuntimeListenersAndDeadTargetsAreSkipped) {
    Target* a = Make("A");
    Target* b = Make("B");
    EventList<> list;
    std::string err;
    // The first call names an object plus a component, the second names the component itself; both
    // forms must yield one "hit".
    ASSERT_TRUE(list.FromValue(Value(Value::List{Call(&a->gameObject(), "Hit", {}, "Target"), Call(b, "Hit")}), err)) << err;
    list.AddListener([this] { journal.push_back("runtime"); });
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"hit", "hit", "runtime"}));
    journal.clear();
    world.Destroy(&b->gameObject());
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"hit", "runtime"}));
}

TEST_F(EventListTest, ConstantAndRaisedArguments) {
    Target* a = Make("A");
    EventList<float> list;
    std::string err;
    // An authored constant wins over the raised value: raising 0.75 gives 0.25 for the first call
    // and 0.75 for the second, which has no constant.
    ASSERT_TRUE(list.FromValue(Value(Value::List{Call(a, "Take", Value(0.25)), Call(a, "Take")}), err)) << err;
    list.Invoke(0.75f);
    EXPECT_EQ(journal, (std::vector<std::string>{"take 0.25", "take 0.75"}));
}

TEST_F(EventListTest, BadAuthoredCallsAreRefusedWithAReason) {
    Target* a = Make("A");
    struct Case { Value call; const char* needle; } cases[] = {
        {Call(a, "Miss"), "Miss"},
        {Call(&a->gameObject(), "Hit", {}, "Nope"), "Nope"},
        {Call(&a->gameObject(), "Hit"), "needs a component"},
        {Call(a, "Take"), "needs an argument"},
        {Value(Value::Map{{"method", Value("Hit")}}), "target"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.needle);
        // This list raises no value, so Take without a constant has nothing to pass and is
        // refused; EventList<float> accepts the same call.
        EventList<> list;
        std::string err;
        EXPECT_FALSE(list.FromValue(Value(Value::List{c.call}), err));
        EXPECT_NE(err.find(c.needle), std::string::npos) << err;
    }
}

TEST_F(EventListTest, OwnedListenersDieWithTheirOwnerAndChangesApplyFromTheNextRaise) {
    Target* a = Make("A");
    EventList<> list;
    list.AddListener(a, &Target::OnRaised);
    // Declared ahead of the lambda that captures it by reference, because the id is known only
    // once the later AddListener returns.
    ListenerId second = 0;
    list.AddListener([&] {
        journal.push_back("first");
        list.RemoveListener(second);  // still called in this raise
    });
    second = list.AddListener([&] { journal.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"member", "first", "second"}));
    journal.clear();
    // Two of the three listeners are now gone: "member" with its owner, and "second" through the
    // removal made during the first raise.
    world.Destroy(&a->gameObject());
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    list.RemoveListener(a, &Target::OnRaised);  // removing a dropped listener is harmless
}

TEST_F(EventListTest, ScopedConnectionRemovesItsListener) {
    EventList<int> list;
    int seen = 0;
    {
        Connection c = list.Connect([&](int v) { seen += v; });
        list.Invoke(2);
    }
    // The connection went out of scope at the brace above, so seen stays 2 and does not become 7.
    list.Invoke(5);
    EXPECT_EQ(seen, 2);
    Connection outlives;
    {
        EventList<> shortLived;
        outlives = shortLived.Connect([] {});
    }
    outlives.Disconnect();  // the list is gone: a no-op
    EXPECT_FALSE(outlives.connected());
}

}  // namespace
}  // namespace engine::test
