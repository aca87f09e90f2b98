/*
 * Writes broken content into a folder of the test's own and checks that both ways of reading it
 * complain: the content check over the whole folder, and the loading of a scene. The table-driven
 * test rebuilds a small whole folder for each case, adds the bad files, runs the check, empties
 * the caches and the log, then loads the scene that uses them. Results are read from the engine's
 * shared log record, so it has to be cleared before a step whose lines matter. Two shorter tests
 * cover a folder that does not exist and scenes that are only planned.
 */
#include "engine/anim/AnimControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/script/ContentCheck.h"
#include "engine/script/EngineTypes.h"
#include "tests/game/support/GameFixture.h"

#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Content a careless (or hostile) edit leaves behind, each class in a content folder of its
// own: the content check must count it and name the file, and loading a scene that uses it
// must fail or go on with the error logged, never crash, hang or read outside the folder.
class BadContent : public GameFixture {
protected:
    // Only named in SetUp; the folder itself comes into being when Fresh or Write puts files
    // there.
    std::string root;
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::RegisterLateAnimProperties();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        root = dataDir + "/content";
    }
    void TearDown() override {
        // The cache is reached through a free function, not through this fixture, so controllers
        // read from this folder are dropped here rather than left for the next test.
        engine::ClearAnimControllerCache();
        GameFixture::TearDown();
    }
    // Replaces a file that is already there, which is how a case puts its own shaders.table over
    // the one from Fresh. The parent folders are made first because an ofstream creates a file but
    // no folders.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories(fs::path(root + "/" + rel).parent_path());
        std::ofstream(root + "/" + rel) << text;
    }
    // A folder that is whole apart from the case's own files.
    void Fresh() {
        // Does nothing when the folder is not there yet, as on the first case. Removing it all
        // keeps one case's bad files from being counted in the next.
        fs::remove_all(root);
        Write("shaders/shaders.table", "Plain plain.vert plain.frag\n");
        Write("shaders/plain.vert", "void main() {}\n");
        Write("shaders/plain.frag", "void main() {}\n");
        Write("scenes/build.json", "{\"scenes\": []}");
        engine::AssetRoots::Set({root});
        engine::AssetDatabase::Get().Clear();
        engine::ClearTemplateCache();
        engine::ClearAnimControllerCache();
        // Has to follow the writing of build.json and the setting of the root, since it is the new
        // folder's list that is wanted.
        engine->scenes().ReloadBuildList();
    }
    // Matches any part of the text, but at Error level only: the same words logged as a warning do
    // not count.
    bool LoggedError(const std::string& text) const {
        for (auto& e : engine::Log::Record())
            if (e.level == engine::LogLevel::Error && e.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Used in failure messages. Warnings are listed too, so a problem logged at the wrong level
    // can be seen.
    std::string Errors() const {
        std::string s;
        for (auto& e : engine::Log::Record())
            if (e.level != engine::LogLevel::Info) s += e.text + "\n";
        return s;
    }
};

// Gives depth + 1 objects, one inside the other. Nested(1) is {"name": "N", "children": [{"name":
// "N"}]}: the first loop opens the children, the second closes them, and the last brace closes the
// outermost object.
std::string Nested(int depth) {
    std::string s = "{\"name\": \"N\"";
    for (int i = 0; i < depth; ++i) s += ", \"children\": [{\"name\": \"N\"";
    for (int i = 0; i < depth; ++i) s += "}]";
    return s + "}";
}

// The wrapper puts 13 characters before the first object, and the expected columns count them: in
// scenes/Huge.json 27 more come before 1e400, so the error is at column 41.
std::string Scene(const std::string& objects) { return "{\"objects\": [" + objects + "]}"; }

TEST_F(BadContent, EachClassIsReportedByTheCheckAndByTheLoad) {
    struct File { std::string rel, text; };
    // With a scene named, loads is the exact result LoadSceneNow must give. With an empty scene
    // the case ends after the check and loads is not read.
    struct Case {
        const char* name;
        std::vector<File> files;
        std::string line;   // an error both the check and the load must log
        std::string scene;  // the scene that uses the file ("" when nothing a scene loads uses it)
        bool loads;         // whether that scene still loads (the bad part left out, logged)
        std::string loadLine = {};  // what the load logs, when it says it otherwise
    };
    const std::string probe = R"({"name": "Thing", "components": [{"type": "ExtendedBehavior"}]})";
    // The numbers are chosen to pass one limit at a time. 1e400 is beyond a double (about
    // 1.8e308), so the parse itself fails. 1e39 fits a double but not a float (about 3.4e38), and
    // 99999999999 and 1e300 are whole numbers beyond an int (2147483647), so these parse and must
    // be caught when the value is converted.
    const Case cases[] = {
        {"20,000 nested children", {{"scenes/Deep.json", Scene(Nested(20000))}},
         "scenes/Deep.json: line 1, column ", "Deep", false},
        {"a number beyond double range in a scene",
         {{"scenes/Huge.json", Scene(R"({"name": "A", "position": [1e400, 0, 0]})")}},
         "scenes/Huge.json: line 1, column 41: number overflow parsing '1e400'", "Huge", false},
        {"a number beyond double range in a template",
         {{"templates/Far.json", R"({"type": "ObjectTemplate", "object": {"name": "F", "scale": -1e400}})"},
          {"scenes/UsesFar.json", Scene(R"({"name": "U", "template": "templates/Far"})")}},
         "templates/Far.json: line 1, column 61: number overflow parsing '-1e400'", "UsesFar", false},
        {"a data asset nested too deep",
         {{"data/Deep.json", "{\"type\": \"ZeriScene\", \"playableLevels\": " + std::string(500, '[') + std::string(500, ']') + "}"}},
         "data/Deep.json: line 1, column ", "", false},
        {"a whole number beyond int", {{"scenes/Wide.json", Scene(R"({"name": "A", "layer": 99999999999})")}},
         "scenes/Wide.json", "Wide", false},
        {"a number beyond int in a field",
         {{"scenes/Fast.json", Scene(R"({"name": "S", "components": [{"type": "SpriteRenderer", "sortingOrder": 1e300}]})")}},
         "scenes/Fast.json: S: SpriteRenderer.sortingOrder: expects a whole number from", "Fast", false},
        {"a clip file climbing out",
         {{"anim/Sneaky.controller.json",
           R"({"name": "Sneaky", "clips": [{"file": "../../../../etc/passwd"}], "states": [{"name": "A"}]})"},
          {"scenes/UsesSneaky.json", Scene(R"({"name": "D", "components": [{"type": "Animator", "controller": "Sneaky"}]})")}},
         "clip file '../../../../etc/passwd' climbs out with \"..\"", "UsesSneaky", true},
        {"an absolute clip file",
         {{"anim/Abs.controller.json", R"({"name": "Abs", "clips": [{"file": "/etc/passwd"}], "states": [{"name": "A"}]})"},
          {"scenes/UsesAbs.json", Scene(R"({"name": "D", "components": [{"type": "Animator", "controller": "Abs"}]})")}},
         "clip file '/etc/passwd' is absolute", "UsesAbs", true},
        {"a number beyond float in a clip",
         {{"anim/Big.controller.json",
           R"({"name": "Big", "clips": [{"name": "C", "length": 1e39}], "states": [{"name": "A", "clip": "C"}]})"}},
         "anim/Big.controller.json", "", false},
        {"a sample climbing out",
         {{"audio/banks/Bad.bank.json", R"({"events": [{"path": "event:/Bad", "sample": "../../../../etc/passwd"}]})"},
          {"scenes/UsesBank.json", Scene(R"({"name": "B", "components": [{"type": "SoundBankLoader", "banks": ["Bad"]}]})")}},
         "'sample' '../../../../etc/passwd' climbs out", "UsesBank", true},
        {"an absolute sample",
         {{"audio/banks/Bad.bank.json", R"({"events": [{"path": "event:/Bad", "sample": "/etc/passwd"}]})"},
          {"scenes/UsesBank.json", Scene(R"({"name": "B", "components": [{"type": "SoundBankLoader", "banks": ["Bad"]}]})")}},
         "'sample' '/etc/passwd' is absolute", "UsesBank", true},
        {"a bank name climbing out",
         {{"scenes/UsesBank.json", Scene(R"({"name": "B", "components": [{"type": "SoundBankLoader", "banks": ["../../etc/x"]}]})")}},
         "scenes/UsesBank.json: B: SoundBankLoader.banks: the bank name '../../etc/x' climbs out", "UsesBank", true,
         "sound bank '../../etc/x' failed to load: the name climbs out"},
        {"an emitter of an event no bank has",
         {{"scenes/Quiet.json", Scene(R"({"name": "E", "components": [{"type": "AudioEmitter", "eventPath": "event:/Nowhere"}]})")}},
         "scenes/Quiet.json: E: AudioEmitter.eventPath: no bank defines 'event:/Nowhere'", "", false},
        {"a volume beyond float in a bank",
         {{"audio/banks/Loud.bank.json", R"({"events": [{"path": "event:/Loud", "sample": "x.wav", "volume": 1e39}]})"}},
         "'volume' is out of range", "", false},
        {"a shader file climbing out", {{"shaders/shaders.table", "Plain ../../../etc/passwd plain.frag\n"}},
         "shaders.table line 1: the file '../../../etc/passwd' climbs out", "", false},
        {"a missing shader file", {{"shaders/shaders.table", "Plain plain.vert gone.frag\n"}},
         "cannot read gone.frag", "", false},
        {"a missing sprite frame",
         {{"scenes/Frames.json", Scene(R"({"name": "S", "components": [{"type": "SpriteRenderer", "frames": ["art/none"]}]})")}},
         "scenes/Frames.json: S: SpriteRenderer.frames: no sprite 'art/none'", "", false},
        {"a scene table naming no scene",
         {{"data/Table.json", R"({"type": "ZeriScene", "mainMenu": "MainMenu", "playableLevels": ["Levle1"]})"},
          {"scenes/MainMenu.json", Scene(probe)}},
         "data/Table.json: playableLevels[0]: no scene named 'Levle1'", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (const File& f : c.files) Write(f.rel, f.text);
        // The load of the case before logged errors of its own, and they must not satisfy this
        // case.
        engine::Log::ClearRecord();
        EXPECT_GT(engine::CheckContent(*engine), 0);
        EXPECT_TRUE(LoggedError(c.line)) << "the check did not log: " << c.line << "\n" << Errors();
        if (c.scene.empty()) continue;
        // What the check has read may still be cached. Emptying the caches makes the load read the
        // bad files itself, and emptying the log keeps the check's line, often the very same text,
        // from passing for the load's.
        engine::AssetDatabase::Get().Clear();
        engine::ClearTemplateCache();
        engine::ClearAnimControllerCache();
        engine::Log::ClearRecord();
        EXPECT_EQ(engine->scenes().LoadSceneNow(c.scene), c.loads);
        StepFrames(3);  // the bank loader runs on the scene's first frames
        // The bank name case needs a line of its own: the check names the scene, object and field,
        // while the loader knows only the bank it was asked for.
        const std::string& loadLine = c.loadLine.empty() ? c.line : c.loadLine;
        EXPECT_TRUE(LoggedError(loadLine)) << "loading did not log: " << loadLine << "\n" << Errors();
        engine->scenes().LoadSceneNow("Empty");  // not there: the world is left as it is
    }
}

// Fresh is not called, so no content is written; the missing root alone must count as a problem.
TEST_F(BadContent, AMissingContentFolderFailsTheCheck) {
    engine::AssetRoots::Set({dataDir + "/nowhere"});
    EXPECT_GT(engine::CheckContent(*engine), 0);
    EXPECT_TRUE(LoggedError("The content folder " + dataDir + "/nowhere does not exist"));
}

TEST_F(BadContent, ScenesTheBuildListPlansAreNoProblem) {
    Fresh();
    // Credits has no scene file, yet the table below names it. Being listed as planned is what
    // makes that acceptable, unlike 'Levle1' in the cases above, which no list mentions.
    Write("scenes/build.json", R"({"scenes": ["MainMenu"], "planned": ["Credits"]})");
    Write("scenes/MainMenu.json", Scene(R"({"name": "M"})"));
    Write("data/Table.json", R"({"type": "ZeriScene", "mainMenu": "MainMenu", "credit": "Credits"})");
    // Fresh has already loaded its own empty list, so the rewritten one must be read again before
    // the check.
    engine->scenes().ReloadBuildList();
    // The lambda runs only when the expectation fails, and then prints the whole log, as the count
    // alone does not say which file was at fault.
    EXPECT_EQ(engine::CheckContent(*engine), 0) << [] {
        std::string s;
        for (auto& e : engine::Log::Record()) s += e.text + "\n";
        return s;
    }();
}

}  // namespace
}  // namespace game::test
