/*
 * Registers a handful of small component, asset, enum and record types in the global type
 * registry, then reads, writes and calls their members by name through dynamically typed values.
 * The fixture rebuilds the registry around each test, so a test starts from the same set of types
 * unless it clears them itself. Writes go through SetField, which reports refusal by its result
 * and an error string, and the tests then look at the C++ members directly to see what really
 * changed. The static assertions cover base-type mistakes that are stopped at compile time, while
 * a wrong registration order shows up only at run time, as a logged error.
 */
#include "engine/reflect/Reflection.h"

#include "tests/engine/object/ObjectFixture.h"

#include <limits>

namespace engine::test {
namespace {

// The numbers must match the name table given to the registry in SetUp, because text such as
// "Auto" is turned into a Mode through that table.
enum class Mode { Off = 0, On = 1, Auto = 2 };

struct Resolution {
    int width = 0;
    int height = 0;
    static void Reflect(Reflector<Resolution>& r) { r.Field("width", &Resolution::width).Field("height", &Resolution::height); }
};

struct Base : Component {
    float speed = 1.5f;
    static void Reflect(Reflector<Base>& r) { r.Field("speed", &Base::speed); }
};

// Thing's own Reflect does not list speed; a write to it on a Thing succeeds only because the type
// is registered with Base as its parent.
struct Thing : Base {
    bool flag = false;
    std::string label;
    Vec3 where;
    Color tint;
    Mode mode = Mode::Off;
    std::vector<int> numbers;
    std::map<std::string, float> weights;
    Resolution resolution;
    Ref<GameObject> target;
    Ref<Base> other;
    int calls = 0;
    int lastArg = 0;
    // Not reflected as a field, so access by name has to go through the Gate property and its
    // setter.
    bool gate_ = false;
    bool Gate() const { return gate_; }
    // Counting here lets a test tell a real setter call from a direct write to the member.
    void Gate(bool on) { gate_ = on; ++calls; }
    void Ping() { ++calls; }
    void Take(int v) { lastArg = v; }
    static void Reflect(Reflector<Thing>& r) {
        r.Field("flag", &Thing::flag)
            .Field("label", &Thing::label)
            .Field("where", &Thing::where)
            .Field("tint", &Thing::tint)
            .Field("mode", &Thing::mode)
            .Field("numbers", &Thing::numbers)
            .Field("weights", &Thing::weights)
            .Field("resolution", &Thing::resolution)
            .Field("target", &Thing::target)
            .Field("other", &Thing::other)
            .Property<bool>("Gate", &Thing::Gate, &Thing::Gate)
            .Method("Ping", &Thing::Ping)
            .Method("Take", &Thing::Take);
    }
};

// A valid component that does not derive from Base, which isolates the wrong-parent case in the
// assertions below.
struct Stranger : Component {};
struct Settings : DataAsset {
    int volume = 0;
    static void Reflect(Reflector<Settings>& r) { r.Field("volume", &Settings::volume); }
};
// Adds nothing of its own, so finding "volume" on it proves that the lookup reaches the parent
// type.
struct GameSettingsLike : Settings {};

// Whether a registration of T under Base compiles at all.
template <class T, class Base>
concept RegistrableComponent = requires(TypeRegistry& r) { r.Component<T, Base>(std::string()); };
template <class T, class Base>
concept RegistrableAsset = requires(TypeRegistry& r) { r.Asset<T, Base>(std::string()); };

// The named base may be the direct parent or a more distant one: Thing is accepted under both Base
// and Component.
static_assert(RegistrableComponent<Thing, Base> && RegistrableComponent<Thing, Component>);
static_assert(!RegistrableComponent<Stranger, Base>, "a base the type does not derive from");
static_assert(!RegistrableComponent<Settings, DataAsset>, "an asset is not a component");
static_assert(RegistrableAsset<GameSettingsLike, Settings>);
static_assert(!RegistrableAsset<GameSettingsLike, Base> && !RegistrableAsset<Thing, Component>);

class ReflectTest : public ObjectFixture {
protected:
    // The registry is shared by the whole process, so it is emptied before the types go in. Base
    // has to precede Thing, since a type registered before its parent logs an error.
    void SetUp() override {
        ObjectFixture::SetUp();
        auto& reg = TypeRegistry::Get();
        reg.Clear();
        reg.Enum<Mode>("Mode", {{"Off", 0}, {"On", 1}, {"Auto", 2}});
        reg.Record<Resolution>("Resolution");
        reg.Component<Base>("Base");
        reg.Component<Thing, Base>("Thing");
    }
    void TearDown() override { TypeRegistry::Get().Clear(); ObjectFixture::TearDown(); }
    // Creates the component through its registry entry, not with a direct C++ call. The lookup
    // result is used unchecked, so "Thing" must still be registered when this runs.
    Thing* Make() {
        auto* go = world.CreateObject("T");
        return static_cast<Thing*>(TypeRegistry::Get().Find("Thing")->addTo(*go));
    }
};

TEST_F(ReflectTest, FieldsAcceptTheirContentFormsAndRefuseOthers) {
    Thing* t = Make();
    auto* other = world.CreateObject("O");
    auto* otherBase = static_cast<Base*>(TypeRegistry::Get().Find("Base")->addTo(*other));
    struct Case { const char* field; Value v; bool ok; };
    // The order matters: all the cases write to one Thing, so an accepted value stays and later
    // refusals must not disturb it. For example, speed becomes 2 in the first case and must
    // survive "fast", 1e39 and NaN.
    Case cases[] = {
        {"speed", 2, true},  // inherited, int into float
        {"speed", "fast", false},
        {"flag", true, true},
        {"label", "cat", true},
        {"label", 3, false},
        {"where", Value::List{1, 2}, true},
        {"where", Value::List{1}, false},
        {"tint", "#ff000080", true},
        {"mode", "Auto", true},
        {"mode", "Sideways", false},
        {"numbers", Value::List{1, 2, 3}, true},
        {"numbers", Value::List{1, 2.5}, false},
        {"weights", Value::Map{{"a", 0.5}}, true},
        {"resolution", Value::Map{{"width", 1920}, {"height", 1080}}, true},
        {"resolution", Value::Map{{"depth", 1}}, false},
        {"target", static_cast<Object*>(other), true},
        {"other", static_cast<Object*>(other), true},  // object given, component found on it
        {"other", static_cast<Object*>(&t->gameObject()), true},
        {"nothing", 1, false},
        // Numbers a field cannot hold are refused, never cast (a cast beyond the range is undefined).
        {"numbers", Value::List{99999999999.0}, false},
        {"numbers", Value::List{std::int64_t{99999999999}}, false},
        {"numbers", Value::List{-1e300}, false},
        {"numbers", Value::List{std::numeric_limits<double>::infinity()}, false},
        {"numbers", Value::List{std::numeric_limits<double>::quiet_NaN()}, false},
        {"speed", 1e39, false},
        {"speed", std::numeric_limits<double>::quiet_NaN(), false},
        {"where", Value::List{1e39, 0}, false},
        {"mode", 1e300, false},
        {"mode", 1.5, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.v.ToString());
        std::string err;
        EXPECT_EQ(SetField(*t, c.field, c.v, err), c.ok) << err;
        if (!c.ok) {
            EXPECT_FALSE(err.empty());
        }
    }
    EXPECT_EQ(t->speed, 2.f);
    // A two-element list sets x and y and leaves z at 0; the later list holding 1e39, which is
    // beyond the float range, must not have written anything.
    EXPECT_EQ(t->where, (Vec3{1, 2, 0}));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255, about
    // 0.502.
    EXPECT_NEAR(t->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(t->mode, Mode::Auto);
    EXPECT_EQ(t->numbers, (std::vector<int>{1, 2, 3}));  // the refused list left it alone
    EXPECT_EQ(t->resolution.width, 1920);
    EXPECT_EQ(t->target.Get(), other);
    EXPECT_EQ(t->other.Get(), t);  // last set: the Thing itself is a Base
    (void)otherBase;
    // Reading gives back the content form: an enum comes out as its name and a record as a map of
    // its fields.
    EXPECT_EQ(GetField(*t, "mode")->ToString(), "Auto");
    EXPECT_EQ(GetField(*t, "resolution")->ToString(), "{width: 1920, height: 1080}");
}

TEST_F(ReflectTest, ATypeRegisteredBeforeItsBaseIsAnErrorNamingBoth) {
    struct Case {
        const char* type;
        const char* base;
        void (*registerTypes)(TypeRegistry&);
    } cases[] = {
        {"'Thing'", "Base", [](TypeRegistry& r) { r.Component<Thing, Base>("Thing"); }},
        {"'GameSettingsLike'", "Settings", [](TypeRegistry& r) { r.Asset<GameSettingsLike, Settings>("GameSettingsLike"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Both the registry and the log are emptied for each case, so the parent is certainly
        // absent and the single record can only come from this registration.
        TypeRegistry::Get().Clear();
        Log::ClearRecord();
        c.registerTypes(TypeRegistry::Get());
        auto record = Log::Record();
        // Must be an ASSERT, because the next lines index the first record.
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].level, LogLevel::Error);
        const std::string& text = record[0].text;
        EXPECT_NE(text.find(c.type), std::string::npos) << text;
        EXPECT_NE(text.find(c.base), std::string::npos) << text;
    }
    Log::ClearRecord();
    TypeRegistry::Get().Clear();
    TypeRegistry::Get().Asset<Settings>("Settings");
    TypeRegistry::Get().Asset<GameSettingsLike, Settings>("GameSettingsLike");
    EXPECT_TRUE(Log::Record().empty()) << "in order, nothing is said";
    EXPECT_NE(TypeRegistry::Get().Find("GameSettingsLike")->FindField("volume"), nullptr) << "the inherited field is found";
}

TEST_F(ReflectTest, PropertiesRunTheirSetterAndMethodsAreCalledByName) {
    Thing* t = Make();
    std::string err;
    ASSERT_TRUE(SetField(*t, "Gate", true, err)) << err;
    EXPECT_TRUE(t->Gate());
    // One write through the property means exactly one setter call; Ping then brings the count to
    // 2, and Take leaves it alone because it only stores its argument.
    EXPECT_EQ(t->calls, 1);
    ASSERT_TRUE(InvokeMethod(*t, "Ping", nullptr, err));
    Value seven(7);
    ASSERT_TRUE(InvokeMethod(*t, "Take", &seven, err));
    EXPECT_EQ(t->calls, 2);
    EXPECT_EQ(t->lastArg, 7);
    // An unknown name is reported as a failure whose message contains that name, not as a silent
    // no-op.
    EXPECT_FALSE(InvokeMethod(*t, "Pong", nullptr, err));
    EXPECT_NE(err.find("Pong"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
