/*
 * Checks how controller JSON becomes an AnimController: which mistakes are refused and with what
 * message, and how clips, poses and behaviour fields end up in the result. The refusal cases call
 * ParseAnimController directly and look at its error, while the others go through
 * test::Controller, which reports a load error as a test failure and hands back the controller.
 * The fixture's registry reaches the loader only through the load options, so a test with
 * behaviours in its JSON has to pass it along.
 */
#include "engine/anim/AnimController.h"

#include "tests/engine/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// Smallest behaviour with one settable field. SetField returns false for an unknown name as well
// as for a value that isn't a string, and the loader turns that into its "has no such field"
// error, as the case with "label" shows.
class NamedBehaviour : public StateBehaviour {
public:
    std::string stateName;
    bool SetField(std::string_view name, const AnimFieldValue& v) override {
        if (name != "stateName" || !std::holds_alternative<std::string>(v)) return false;
        stateName = std::get<std::string>(v);
        return true;
    }
};

class AnimControllerLoad : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this registration never meets an older one
    // of the same name.
    void SetUp() override { registry.Register<NamedBehaviour>("NamedBehaviour"); }
    StateBehaviourRegistry registry;
};

TEST_F(AnimControllerLoad, ErrorsNameTheFileAndTheField) {
    // error is a part of the message, not all of it, so some cases leave out the file name. Paths
    // count from 0: the second clip of the list is clips[1].
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "speeed": 2}]})", "door.json: states[0].speeed: unknown field"},
        {R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}], "states": [{"name": "S"}]})",
         "door.json: clips[1].name: duplicate clip name 'A'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "X", "exitTime": 1}]}]})",
         "door.json: states[0].transitions[0].to: no state named 'X'"},
        {R"({"parameters": [{"name": "Open", "type": "trigger"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "when": ["Opn"]}]}]})",
         "door.json: states[0].transitions[0].when[0]: no parameter named 'Opn'"},
        {R"({"parameters": [{"name": "N", "type": "int"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "when": ["N"]}]}]})",
         "states[0].transitions[0].when[0]: 'N' needs a comparison"},
        {R"({"parameters": [{"name": "N", "type": "int"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "when": ["N == 1.5"]}]}]})",
         "'N' is an int: compare it with a whole number"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "states[0].transitions[0]: needs conditions (\"when\") or an exit time"},
        {R"({"clips": [{"name": "C", "tracks": [{"property": "x", "type": "float", "keys": [[1, 0], [0.5, 1]]}]}],
             "states": [{"name": "A"}]})",
         "door.json: clips[0].tracks[0].keys[1]: keys must be in time order"},
        {R"({"clips": [{"name": "C", "tracks": [{"property": "p", "type": "vec3", "keys": [[0, 1]]}]}],
             "states": [{"name": "A"}]})",
         "clips[0].tracks[0].keys[0]: value must be [x, y] or [x, y, z]"},
        {R"({"clips": [{"name": "C", "tracks": [{"property": "p", "type": "float", "keys": [[0, 1]]}]},
                       {"name": "D", "tracks": [{"property": "p", "type": "bool", "keys": [[0, true]]}]}],
             "states": [{"name": "A"}]})",
         "clips[1].tracks[0]: '' 'p' is animated with another value type"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "door.json: states[0].clip: no clip named 'Nope'"},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "Missing"}]}]})",
         "states[0].behaviours[0].type: no state behaviour type named 'Missing'"},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "NamedBehaviour", "label": "x"}]}]})",
         "states[0].behaviours[0].label: 'NamedBehaviour' has no such field"},
        {R"({"parameters": [{"name": "P", "type": "boolean"}], "states": [{"name": "A"}]})",
         "parameters[0].type: 'boolean' is not trigger, bool, int or float"},
        {R"({"parameters": [{"name": "P", "type": "bool"}, {"name": "P", "type": "int"}], "states": [{"name": "A"}]})",
         "parameters[1].name: duplicate parameter 'P'"},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "door.json: defaultState: no state named 'Z'"},
        {R"({"states": []})", "door.json: states: needs at least one state"},
        {R"({"states": [{"name": "A"}, )", "door.json: not valid JSON"},
        {R"({"clips": [{"file": "common/NoSuch.clip.json"}], "states": [{"name": "A"}]})",
         "door.json: clips[0].file: cannot read clip file"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A", "pose": {"sprite": "x"}}]})",
         "door.json: states[0].pose: a clip named 'A' exists already"},
        {R"({"clips": [{"name": "C", "length": 1}], "states": [{"name": "A", "clip": "C", "pose": {"sprite": "x"}}]})",
         "states[0].pose: give a clip or a pose, not both"},
        {R"({"states": [{"name": "A", "pose": {"scale": [1, 2, 3, 4, 5]}}]})", "states[0].pose.scale: cannot tell"},
        {R"({"clips": [{"name": "C", "tracks": [{"property": "p", "type": "vec3", "keys": [[0, [0, 0, 0]]]}]}],
             "states": [{"name": "A", "pose": {"p": 2}}]})",
         "states[0].pose.p: value must be [x, y] or [x, y, z]"},
        {R"({"clips": [{"file": "common/FadeIn.clip.json", "length": 0}], "states": [{"name": "A"}]})",
         "clips[0].length: must be more than 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The registry is passed in every case, so the behaviour cases fail on the unknown type or
        // field itself and not for want of a registry.
        AnimLoadResult r = ParseAnimController(c.json, "door.json", {.behaviours = &registry});
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST_F(AnimControllerLoad, ClipsKeepAuthoredOrderAndFilesCanBeRetargeted) {
    // Three ways to write a clip are mixed here: inline with a length, from a file with its name
    // and path overridden, and inline with only an event.
    auto c = test::Controller(R"({
        "clips": [
            {"name": "Zeta", "length": 2},  // comments are allowed in content
            {"file": "common/Pop.clip.json", "name": "IconPop", "path": "Icon"},
            {"name": "Alpha", "events": [{"time": 0.75, "method": "Done"}]}
        ],
        "states": [{"name": "A", "clip": "IconPop"}]})");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->clips.size(), 3u);
    EXPECT_EQ(c->clips[0].name, "Zeta");
    EXPECT_EQ(c->clips[1].name, "IconPop");
    EXPECT_FLOAT_EQ(c->clips[1].length, 0.3f);
    EXPECT_EQ(c->clips[1].tracks[0].path, "Icon");
    // Length defaults to the last key or event.
    EXPECT_FLOAT_EQ(c->clips[2].length, 0.75f);
    // FindClip returns a pointer into the controller's own clips vector, so it is good only while
    // the controller lives.
    EXPECT_EQ(c->FindClip("IconPop"), &c->clips[1]);
    EXPECT_EQ(c->name, "test");  // from the file name without its extensions
}

TEST_F(AnimControllerLoad, PosesAreOneSecondLoopsAfterTheWrittenClipsAndFileClipsStretch) {
    // The two written clips take indexes 0 and 1, then each pose adds a clip named after its
    // state: Hidden becomes 2 and Open 3. Appearing names an existing clip and adds none, which is
    // why four clips come out.
    auto c = test::Controller(R"({
        "clips": [{"file": "common/FadeIn.clip.json", "name": "Appear", "length": 2},
                  {"name": "Move", "tracks": [{"property": "position", "type": "vec3", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]}],
        "states": [
            {"name": "Hidden", "pose": {"color.a": 0, "position": [2, 3]}},
            {"name": "Appearing", "clip": "Appear"},
            {"name": "Open", "pose": {"sprite": "door_open", "BoxCollider2D.size": [2.4, 1], "Glow.color": [1, 0.8, 0.2]}}]})");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->clips.size(), 4u);
    EXPECT_EQ(c->clips[0].name, "Appear") << "the first clip stays the first written one";
    EXPECT_FLOAT_EQ(c->clips[0].length, 2.f);
    // Giving a file clip a length moves its keys too: the last key lands at 2 s with the new end.
    EXPECT_FLOAT_EQ(c->clips[0].tracks[0].keys.back().time, 2.f);
    const AnimClip& hidden = c->clips[2];
    EXPECT_EQ(hidden.name, "Hidden");
    EXPECT_TRUE(hidden.loop);
    EXPECT_FLOAT_EQ(hidden.length, 1.f);
    ASSERT_EQ(hidden.tracks.size(), 2u);
    // Two numbers alone would read as a Vec2. The Move clip already animates 'position' as Vec3,
    // and a property can have just one value type per controller, so the pose takes that type.
    for (auto& t : hidden.tracks)
        EXPECT_EQ(t.type, t.property == "position" ? AnimValueType::Vec3 : AnimValueType::Float)
            << t.property << ": a number is a float; 'position' keeps the type of the clip before";
    const AnimClip& open = c->clips[3];
    // An absent track is recorded as a failure, and the first track is returned because the lambda
    // must return a reference. It needs at least one track.
    auto track = [&](const char* property) -> const AnimTrack& {
        for (auto& t : open.tracks)
            if (t.property == property) return t;
        ADD_FAILURE() << "no track of " << property;
        return open.tracks.front();
    };
    // A pose has no type field, so the type follows the value: text gives a sprite, two numbers a
    // Vec2, and the three numbers of 'Glow.color' a Color.
    EXPECT_EQ(track("sprite").type, AnimValueType::Sprite);
    EXPECT_EQ(track("sprite").keys[0].text, "door_open");
    EXPECT_EQ(track("BoxCollider2D.size").type, AnimValueType::Vec2);
    EXPECT_EQ(track("Glow.color").type, AnimValueType::Color);
    EXPECT_EQ(c->layers[0].states[2].clip, 3);
    EXPECT_TRUE(c->layers[0].states[0].loop);
}

TEST_F(AnimControllerLoad, BehaviourFieldsAreApplied) {
    auto c = test::Controller(R"({"states": [{"name": "Gone",
        "behaviours": [{"type": "NamedBehaviour", "stateName": "disappear"}]}]})",
                              "meter.json", {.behaviours = &registry});
    ASSERT_TRUE(c);
    Animator a(c);
    // Lookup by C++ type and by registered name must give the same instance, the one whose field
    // was filled from the JSON.
    auto* b = a.GetBehaviour<NamedBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stateName, "disappear");
    EXPECT_EQ(a.GetBehaviour("NamedBehaviour"), b);
}

// Shipped controllers use game behaviours too: they are checked with every type registered by
// the content contract test (tests/game/content).

}  // namespace
}  // namespace engine
