/*
 * Runs play scripts against a real engine with the fixture scene Room loaded and checks the exit
 * status, 0 for a pass and 1 for a failure, along with the error text. A script's commands wait,
 * read fields and search the log in order, so the engine's clock, the scene and the shared log
 * record all carry over from one run to the next within a test. Input goes through a hook that
 * tests replace with a recorder, and a test can add commands of its own. The engine steps 1/60 s
 * per frame, which the expected frame counts and times depend on.
 */
#include "engine/script/PlayScript.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include "tests/support/FixtureProbe.h"
#include "tests/support/TwoWorldLayers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::test {
namespace {

class PlayScriptTest : public ::testing::Test {
protected:
    TwoWorldLayers layers;  // the fixture scene's door stands in the cat world
    void SetUp() override {
        Log::ClearRecord();
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures"});
        TypeRegistry::Get().Clear();
        // The scene's objects carry Probe components, so the type is registered, after the clear,
        // before the scene loads.
        RegisterFixtureProbe();
        engine_ = std::make_unique<Engine>();
        engine_->scenes().deterministic(true);
        ASSERT_TRUE(engine_->scenes().LoadSceneNow("Room"));
    }
    void TearDown() override {
        // The engine goes first, while the assets, templates and types its scene was built from
        // still exist.
        engine_.reset();
        AssetDatabase::Get().Clear();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
    }
    // Makes a new runner each time but keeps the engine, so a second call goes on from the game
    // time and scene the first one left. The hooks are empty, which is why "click Door" fails in
    // these runs.
    int Run(const std::string& text) {
        PlayScriptRunner r(*engine_, {});
        r.LoadText(text);
        return r.Run();
    }
    // Walks the record from its front and returns the first error it meets, or an empty string if
    // there is none. A test that has already caused an error must clear the record before it reads
    // the next one.
    std::string LastError() {
        for (auto& e : Log::Record())
            if (e.level == LogLevel::Error) return e.text;
        return {};
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(PlayScriptTest, CommandsThatHoldPass) {
    // A bare value asks for equality, while >=, <= , > and < compare. From frame 90 to 120 takes
    // 30 frames, or 0.5 s, inside the 1 s allowed. The later <=120 holds because wait-until stops
    // on the frame that meets its condition. The expect-no-log passes right after a match for the
    // same text because it looks only past that match.
    EXPECT_EQ(Run(R"(# comment
wait 0.1
expect-scene Room
expect Room/Door:Probe.label door
expect @Probe#2.label handle
expect Prop/Handle:Probe.other Prop
expect Door:GameObject.layer 4
expect Door:Probe.enabled true
wait-log "Probe door reached half a second" 2
expect-log "Probe door reached half"
expect-no-log "Probe door reached half"
wait-until Door:Probe.frames 90 5
wait-until Door:Probe.frames >=120 1
expect Door:Probe.frames >100
expect Door:Probe.frames <1000
expect Door:Probe.frames <=120
mark start
wait 2
expect-elapsed start 2
)"), 0) << LastError();
}

TEST_F(PlayScriptTest, FailuresNameTheLineAndStopTheScript) {
    // Each needle is a part of the error; ":2:" alone pins the failing script line. In the elapsed
    // case 1 s has passed since the mark, short of 1.5. The cases share one engine, so its frame
    // count grows down the table, but the waits before the ">1000" case add up to only about 100
    // frames.
    struct Case { const char* script; const char* needle; } cases[] = {
        {"expect-scene Other", ":1: expect-scene Other: the active scene is Room"},
        {"wait 0\nexpect Door:Probe.label lamp", ":2:"},
        {"expect @Probe.label x", "3 active objects have a Probe"},
        {"wait-log \"never\" 0.5", "within 0.5 s"},
        {"expect-log \"nothing like this\"", "no line containing"},
        {"frobnicate", "unknown command"},
        {"expect Nobody:Probe.label x", "no object named 'Nobody'"},
        {"click Door", "clicks need"},
        {"wait-log \"unclosed", "unclosed quote"},
        {"mark a\nwait 1\nexpect-elapsed a 1.5", "s of game time since 'a', less than 1.5"},
        {"expect-elapsed never 1", "no mark named 'never'"},
        {"expect Door:Probe.label", "expect needs FIELD VALUE"},
        {"wait 0.1\nexpect Door:Probe.frames >1000", ":2: expect Door:Probe.frames >1000: Door:Probe.frames is "},
        {"wait-until Door:Probe.frames <0 0.2", "not <0 after 0.2 s"},
        // Times that would pass at once, be undefined or hang the run are refused, naming the line.
        {"wait 0\nwait -1", ":2: wait -1: wait needs seconds from 0 to 3600, not '-1'"},
        {"wait nan", ":1: wait nan: wait needs seconds"},
        {"wait inf", "wait needs seconds from 0 to 3600, not 'inf'"},
        {"wait 1e30", "wait needs seconds from 0 to 3600"},
        {"wait-log \"x\" -5", "wait-log needs seconds from 0 to 3600, not '-5'"},
        {"wait-until Door:Probe.frames 90 nan", "wait-until needs seconds"},
        {"wait-scene Other infinity", "wait-scene needs seconds"},
        {"mark a\nexpect-elapsed a nan", ":2: expect-elapsed a nan: expect-elapsed needs seconds"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.script);
        Log::ClearRecord();
        EXPECT_EQ(Run(c.script), 1);
        EXPECT_NE(LastError().find(c.needle), std::string::npos) << LastError();
    }
}

TEST_F(PlayScriptTest, AddedCommandsPlayLikeTheBuiltInOnes) {
    // A game's command: steps frames through the runner and fails with its usage or its own error.
    struct Case { const char* script; int status; const char* needle; } cases[] = {
        {"advance 30\nexpect Door:Probe.frames 30", 0, nullptr},
        {"advance", 1, ":1: advance: advance needs FRAMES"},
        {"advance -1", 1, "no negative frames"},
        {"wait 0.5\nadvance 2\nadvance x", 1, ":3:"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.script);
        Log::ClearRecord();
        // Rebuilds the engine by hand so that the door's frame count starts from zero; "advance
        // 30" followed by an expected 30 would fail on an engine that earlier cases had stepped.
        TearDown();
        SetUp();
        PlayScriptRunner r(*engine_, {});
        r.AddCommand("advance", "FRAMES", [](ScriptCall& call) {
            // Argument 1 is the first word after the command. When it is absent, the error is
            // built from the usage text given to AddCommand, hence "advance needs FRAMES".
            if (!call.Need(1)) return false;
            float n = call.Number(1, -1);
            if (n < 0) return call.Fail("no negative frames");
            call.runner.StepFrames(static_cast<int>(n));
            return true;
        });
        EXPECT_TRUE(r.HasCommand("advance") && r.HasCommand("wait"));
        // The commands are added before the script is loaded and run.
        r.LoadText(c.script);
        EXPECT_EQ(r.Run(), c.status) << LastError();
        if (c.needle) {
            EXPECT_NE(LastError().find(c.needle), std::string::npos) << LastError();
        }
    }
}

TEST_F(PlayScriptTest, ExpectationsReadTheLogInOrder) {
    // The three probes log in one frame, door first: checked in that order they pass; a line
    // logged before the previous match does not count.
    EXPECT_EQ(Run("wait 0.6\nexpect-log \"Probe door reached\"\nexpect-log \"Probe handle reached\""), 0) << LastError();
    EXPECT_EQ(Run("expect-log \"Probe handle reached\"\nexpect-log \"Probe door reached\""), 1);
    EXPECT_NE(LastError().find(":2:"), std::string::npos) << LastError();    // Nor does a line logged before a scene was loaded over it, however long ago the previous match was.
    Log::ClearRecord();
    // Waiting 0.6 s is 36 frames, past the 30 at which the probes log. Loading Room again moves
    // the search start beyond the old lines and brings new probes, which need another 0.6 s before
    // they log.
    EXPECT_EQ(Run("wait 0.6\nload-scene Room\nexpect-no-log \"Probe door reached\"\nwait 0.6\nexpect-log \"Probe door reached\""), 0)
        << LastError();
    EXPECT_EQ(Run("wait 0.6\nload-scene Room\nexpect-log \"Probe door reached\""), 1);
    EXPECT_NE(LastError().find(":3:"), std::string::npos) << LastError();
}

TEST_F(PlayScriptTest, IncludedLinesPlayInPlaceAndFailUnderTheirOwnFile) {
    // The process id keeps test processes running at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("zeri-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "parts");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a script is played.
    auto write = [&](const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; };
    write(dir / "parts" / "opening.play", "wait 0.6\nexpect-log \"Probe door reached\"\n");
    write(dir / "good.play", "include parts/opening.play\nexpect-log \"Probe handle reached\"\n");
    write(dir / "parts" / "fails.play", "wait 0\nexpect-scene Other\n");
    write(dir / "bad.play", "include parts/fails.play\nexpect-scene Room\n");
    write(dir / "missing.play", "include parts/nothing.play\n");
    auto play = [&](const char* file) {
        PlayScriptRunner r(*engine_, {});
        std::string error;
        // Loading succeeds even for a script whose include is missing or circular; those errors
        // appear in Run, under the line that includes.
        EXPECT_TRUE(r.LoadFile((dir / file).string(), error)) << error;
        return r.Run();
    };
    // The position in the log carries across the include: the included file matches the door's
    // line, and the outer file then finds the handle's line after it.
    EXPECT_EQ(play("good.play"), 0) << LastError();
    Log::ClearRecord();
    EXPECT_EQ(play("bad.play"), 1);
    EXPECT_NE(LastError().find("parts/fails.play:2: expect-scene Other"), std::string::npos) << LastError();
    Log::ClearRecord();
    EXPECT_EQ(play("missing.play"), 1);
    EXPECT_NE(LastError().find("missing.play:1: include parts/nothing.play"), std::string::npos) << LastError();
    // A cycle is named as one, at once, not played until a depth limit.
    write(dir / "loop.play", "wait 0\ninclude parts/a.play\n");
    // An include is resolved from the folder of the file that names it, so b.play here means
    // parts/b.play.
    write(dir / "parts" / "a.play", "include b.play\n");
    // Reaches a.play by another spelling than loop.play used, so the cycle is found only if paths
    // are compared once resolved. The reported chain starts at a.play, since loop.play is not part
    // of the cycle.
    write(dir / "parts" / "b.play", "wait 0\ninclude ../parts/a.play\n");
    Log::ClearRecord();
    EXPECT_EQ(play("loop.play"), 1);
    EXPECT_NE(LastError().find("b.play:2: include ../parts/a.play: include cycle: a.play -> b.play -> a.play"),
              std::string::npos)
        << LastError();
    write(dir / "self.play", "include self.play\n");
    Log::ClearRecord();
    EXPECT_EQ(play("self.play"), 1);
    EXPECT_NE(LastError().find("include cycle: self.play -> self.play"), std::string::npos) << LastError();
    std::filesystem::remove_all(dir);
}

TEST_F(PlayScriptTest, NoLogAllAndNoWarningsLookAtTheWholeRun) {
    // The door logs before the handle, so after the handle's match no door line is left to find.
    // With "all" in the next run the same line counts.
    EXPECT_EQ(Run("wait 0.6\nexpect-log \"Probe handle reached\"\nexpect-no-log \"Probe door reached\""), 0) << LastError();
    EXPECT_EQ(Run("expect-no-log \"Probe door reached\" all"), 1);
    Log::ClearRecord();
    Log::Warn("Probe lost its way");
    Log::Error("Probe broke");
    // Each argument excuses the lines containing it: "lost its" covers the warning and "broke" the
    // error. With only "broke" the warning remains and fails the run.
    EXPECT_EQ(Run("expect-no-warnings \"lost its\" broke"), 0) << LastError();
    EXPECT_EQ(Run("expect-no-warnings broke"), 1);
    // Reads the newest entry, because LastError would return the "Probe broke" logged above.
    EXPECT_NE(Log::Record().back().text.find("logged: Probe lost its way"), std::string::npos) << Log::Record().back().text;
}

TEST_F(PlayScriptTest, TheMonkeyPlaysTheSameGameForTheSameSeed) {
    auto play = [&](const char* script) {
        std::vector<std::string> actions;
        PlayScriptHooks hooks;
        // Stands in for the window's input: it notes each action, lets it take one frame and
        // reports success.
        hooks.inputCommand = [&](const std::string& line, int& frames, std::string&) {
            actions.push_back(line);
            frames = 1;
            return true;
        };
        PlayScriptRunner r(*engine_, hooks);
        r.LoadText(script);
        EXPECT_EQ(r.Run(), 0) << LastError();
        return actions;
    };
    auto first = play("monkey 200 7 space");
    ASSERT_EQ(first.size(), 200u);
    // The engine is not rebuilt between plays, so equal lists also show that the choice of actions
    // does not depend on how far the game has run.
    EXPECT_EQ(play("monkey 200 7 space"), first);
    EXPECT_NE(play("monkey 200 8 space"), first);
    auto kinds = [&](const std::string& prefix) {
        return std::count_if(first.begin(), first.end(), [&](auto& a) { return a.starts_with(prefix); });
    };
    // With 200 actions, every kind should turn up at least once.
    EXPECT_GT(kinds("click-at "), 0);
    EXPECT_GT(kinds("rclick-at "), 0);
    EXPECT_GT(kinds("drag "), 0);
    EXPECT_GT(kinds("key space"), 0);
    for (const char* bad : {"monkey", "monkey ten 1", "monkey 5"}) {
        Log::ClearRecord();
        EXPECT_EQ(Run(bad), 1) << bad;
        EXPECT_NE(LastError().find("monkey needs COUNT SEED"), std::string::npos) << LastError();
    }
}

TEST_F(PlayScriptTest, TheScriptChannelTimesEachInputAndEachFrameThatLogged) {
    // The window player times its input by these lines: an input with the clock it was played
    // at, and the clock after every frame that logged a line (and after no other).
    auto file = std::filesystem::temp_directory_path() / ("zeri-script-channel-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(file);
    Log::SetFile(file.string());
    // Log settings are process-wide, so the channel is switched off again after the run for the
    // sake of later tests.
    Log::EnableChannel(engine::Channel::Script, true);
    PlayScriptHooks hooks;
    hooks.inputCommand = [](const std::string& line, int& frames, std::string&) {
        frames = 1;
        return line.starts_with("click-at");
    };
    PlayScriptRunner r(*engine_, hooks);
    // Logs first and then steps a frame, so that the frame ends with a logged line behind it and
    // gets its time line.
    r.AddCommand("say", "TEXT", [](ScriptCall& call) {
        Log::Info("{0}", call.args[1]);
        call.runner.StepFrames(1);
        return true;
    });
    r.LoadText("wait 0.5\nclick-at 0.5 0.5\nsay hello\nwait 0.5\nsay again\n");
    EXPECT_EQ(r.Run(), 0) << LastError();
    Log::EnableChannel(engine::Channel::Script, false);
    Log::SetFile({});
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.find("[script]") != std::string::npos || l.find("hello") != std::string::npos || l.find("again") != std::string::npos)
            lines.push_back(l.substr(l.find(' ', l.find(' ') + 1) + 1));  // without the date and time
    std::filesystem::remove(file);
    // The seconds a "..., T s" or "time T s" line ends with.
    auto seconds = [](const std::string& l) { return std::stof(l.substr(l.rfind(' ', l.size() - 3) + 1)); };
    // Gives the index of the first line starting with the text, or lines.size() if there is none.
    // Positions are looked up because time lines for other output may come before the click.
    auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l.starts_with(text); }) - lines.begin();
    };
    const auto click = at("[script] click-at 0.5 0.5, "), hello = at("hello"), again = at("again");
    // Ensures that "again" was found and has a line after it, which is indexed below.
    ASSERT_LT(again + 1, static_cast<std::ptrdiff_t>(lines.size())) << ::testing::PrintToString(lines);
    // The search for the number starts three characters from the end, on its last digit, so it
    // skips the space before "s" and finds the one before the number.
    EXPECT_NEAR(seconds(lines[click]), 0.5f, 1e-4f);
    EXPECT_EQ(hello, click + 1);
    EXPECT_TRUE(lines[hello + 1].starts_with("[script] time ")) << lines[hello + 1];
    EXPECT_NEAR(seconds(lines[hello + 1]), 0.5f + 2 / 60.f, 1e-4f);  // the click's frame, then "say"'s
    EXPECT_EQ(again, hello + 2);  // the half second between logged nothing, so no time line came
    // The click and "hello" take a frame each, the wait 30 and "again" one more: 0.5 + 33/60 =
    // 1.05.
    EXPECT_NEAR(seconds(lines[again + 1]), 1.05f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
