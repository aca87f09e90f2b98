/*
 * Passes bank JSON from string literals to ParseSoundBank and checks either the filled
 * SoundBankDef or the error text, without an audio system, a device or files. One valid bank shows
 * which values are filled in when fields are left out; a table of broken banks shows that parsing
 * fails with a message pointing at the faulty place. NormalizeBusPath, whose output form also
 * appears in the parsed bank, is checked directly at the end. The tests share no state and can run
 * in any order.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SoundBank, DefaultsFollowTheLoopFlag) {
    SoundBankDef bank;
    std::string error;
    ASSERT_TRUE(ParseSoundBank(R"({
        "buses": ["Ambience/Rain"],
        "events": [
            {"path": "event:/A", "sample": "a.wav"},
            {"path": "event:/B", "bus": "Music", "loop": true, "parameters": [{"name": "P", "min": -1, "max": 2, "default": 5}],
             "layers": [{"sample": "b.wav"}, {"sample": "c.wav", "loop": false}]}
        ]})", bank, error)) << error;
    // The size is asserted, not just expected, because the references below index into the list.
    ASSERT_EQ(bank.events.size(), 2u);
    const AudioEventDef& a = bank.events[0];
    const AudioEventDef& b = bank.events[1];
    EXPECT_EQ(bank.buses, std::vector<std::string>{"Bus:/Ambience/Rain"});
    // Event A names no bus and so lands on the root bus.
    EXPECT_EQ(a.bus, "Bus:/");
    // With no "replay" given, the loop flag decides: a one-shot restarts, while a loop such as B
    // keeps playing.
    EXPECT_EQ(a.replay, AudioReplay::Restart);
    // The short form with "sample" still produces a layer, so code reading events has only layers
    // to look at.
    EXPECT_FALSE(a.layers[0].loop);
    EXPECT_EQ(b.bus, "Bus:/Music");
    EXPECT_EQ(b.replay, AudioReplay::Keep);
    // A layer takes the loop flag of its event unless it sets its own, as c.wav does.
    EXPECT_TRUE(b.layers[0].loop);
    EXPECT_FALSE(b.layers[1].loop);
    EXPECT_EQ(b.parameters[0].defaultValue, 2.f);  // clamped into its range
}

TEST(SoundBank, ErrorsNameTheEventAndField) {
    struct Case { const char* name; const char* json; const char* expected; };
    // Each row holds a single mistake. The expected text is only a part of the message, so wording
    // around it may change, but the quoted event, index or field name may not.
    const Case cases[] = {
        {"not json", "{", "invalid JSON"},
        {"no events", R"({})", "'events' must be a list"},
        {"unknown top field", R"({"events": [], "evnts": []})", "unknown field 'evnts'"},
        {"no path", R"({"events": [{"sample": "a.wav"}]})", "events[0]: 'path' is required"},
        {"no sample", R"({"events": [{"path": "event:/A"}]})", "event 'event:/A': give either 'sample' or 'layers'"},
        {"both sample and layers", R"({"events": [{"path": "event:/A", "sample": "a.wav", "layers": [{"sample": "a.wav"}]}]})",
         "give either"},
        {"curve on unknown parameter",
         R"({"events": [{"path": "event:/A", "layers": [{"sample": "a.wav", "gain": {"parameter": "Nope", "points": [[0, 1]]}}]}]})",
         "event 'event:/A' layers[0] gain: unknown parameter 'Nope'"},
        {"unsorted points",
         R"({"events": [{"path": "event:/A", "parameters": [{"name": "P"}], "layers": [{"sample": "a.wav", "gain": {"parameter": "P", "points": [[1, 0], [0, 1]]}}]}]})",
         "sorted"},
        {"stop condition on unknown parameter",
         R"({"events": [{"path": "event:/A", "layers": [{"sample": "a.wav", "stopWhen": {"parameter": "ToOff"}}]}]})",
         "stopWhen: unknown parameter 'ToOff'"},
        {"bad replay", R"({"events": [{"path": "event:/A", "sample": "a.wav", "replay": "again"}]})", "'replay' must be"},
        {"duplicate event", R"({"events": [{"path": "event:/A", "sample": "a.wav"}, {"path": "event:/A", "sample": "b.wav"}]})",
         "event 'event:/A': defined twice"},
        {"duplicate parameter", R"({"events": [{"path": "event:/A", "sample": "a.wav", "parameters": [{"name": "P"}, {"name": "P"}]}]})",
         "parameter 'P': defined twice"},
        {"negative seek speed", R"({"events": [{"path": "event:/A", "sample": "a.wav", "parameters": [{"name": "P", "seekSpeed": -1}]}]})",
         "'seekSpeed' must not be negative"},
        {"wrong type", R"({"events": [{"path": "event:/A", "sample": "a.wav", "volume": "loud"}]})", "'volume' must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bank and error for each row keep the text of one failure from satisfying the
        // next.
        SoundBankDef bank;
        std::string error;
        EXPECT_FALSE(ParseSoundBank(c.json, bank, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(SoundBank, BusPaths) {
    struct Case { const char* in; const char* out; };
    // Covers a missing prefix, a prefix that must not be added twice, the root given as an empty
    // string or as "Bus:/", and a trailing slash, which is dropped except in the root itself.
    const Case cases[] = {{"Music", "Bus:/Music"}, {"Bus:/Music", "Bus:/Music"}, {"", "Bus:/"}, {"Bus:/", "Bus:/"},
                          {"SFX/Ambience/", "Bus:/SFX/Ambience"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormalizeBusPath(c.in), c.out);
    }
}

}  // namespace
}  // namespace engine
