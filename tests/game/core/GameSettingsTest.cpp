/*
 * Checks how the game settings go from the default asset to a live instance, to the JSON file and
 * back. InitializeFromDefault makes the live copy, LoadFromJson lays the file over it or falls
 * back to built-in defaults, and SaveToJson writes it out; tests call them in that order, as the
 * start of the game does. Two sets of defaults are in play and must not be mixed up: the asset's
 * volumes are 0.8, while the built-in TestGameSettings and the repair of a bad value give 1. The
 * settings path, the live instance and the log record are shared by the cases of a test, so the
 * loops reset what they compare.
 */
#include "game/core/GameSettings.h"

#include "engine/content/Json.h"
#include "engine/persist/Files.h"
#include "tests/game/support/GameFixture.h"

#include <filesystem>
#include <limits>

namespace game::test {
namespace {

class GameSettingsTest : public GameFixture {
protected:
    std::string Path() { return GameSettings::SavedSettingsPath(); }
    // A file that cannot be read gives an empty text, so a save that wrote nothing shows up as a
    // failed comparison or parse.
    std::string FileText() { return engine::Files::ReadText(Path()).text.value_or(""); }
    // Goes through the asset database, so it gives the asset itself and not the live settings; the
    // first test relies on the two being different objects.
    GameSettings* Defaults() { return engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"); }
};

TEST_F(GameSettingsTest, DefaultsAreCopiedAndSavedWithExactlyTheKeysInOrder) {
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings* live = GameSettings::Instance();
    ASSERT_NE(live, nullptr);
    EXPECT_NE(live, Defaults()) << "the live instance is a copy";
    EXPECT_EQ(live->JsonPath, Path());
    live->SaveToJson();
    // Compared as a whole text, so key order, indent and the last newline all count. The volumes
    // must be written in their short form: the float 0.8 widened to a double would read
    // 0.800000011920929.
    EXPECT_EQ(FileText(),
              "{\n"
              "    \"lastSolvedLevelName\": \"\",\n"
              "    \"musicEnabled\": true,\n"
              "    \"sfxEnabled\": true,\n"
              "    \"musicVolumeLevel\": 0.8,\n"
              "    \"sfxVolumeLevel\": 0.8,\n"
              "    \"resolution\": {\n"
              "        \"width\": 1280,\n"
              "        \"height\": 720,\n"
              "        \"refreshRate\": 60,\n"
              "        \"fullScreenMode\": 3\n"
              "    }\n"
              "}\n");
    EXPECT_TRUE(Logged("Saving game settings to " + Path()));
}

// A missing key and a bad value are treated differently. Here the missing musicVolumeLevel becomes
// 0, not the 0.8 of the default asset, whereas a value of the wrong type is replaced by 1 in the
// cases of the next test. The unknown keys "extra" and "bogus" are passed over without an error.
TEST_F(GameSettingsTest, FileValuesSurviveAReloadAndMissingKeysAreEmpty) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(
        Path(), R"({"lastSolvedLevelName": "Level3", "sfxVolumeLevel": 0.25, "extra": 7, "resolution": {"width": 800, "height": 600, "bogus": 1}})"));
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings::Instance()->LoadFromJson();
    // Fetched after the load, so the test does not depend on the load keeping the same instance.
    GameSettings* s = GameSettings::Instance();
    EXPECT_EQ(s->lastSolvedLevelName, "Level3");
    EXPECT_FLOAT_EQ(s->sfxVolumeLevel, 0.25f);
    EXPECT_FLOAT_EQ(s->musicVolumeLevel, 0.f);  // absent: silent music, as the file says
    EXPECT_FALSE(s->musicEnabled);
    EXPECT_EQ(s->resolution.width, 800);
    EXPECT_EQ(s->resolution.refreshRate, 0);
    EXPECT_FALSE(Logged("Error loading settings"));
    EXPECT_FALSE(engine::Files::Exists(Path() + ".bad"));
}

// Every way a hand edit or a cut-off write can spoil the file. Each must leave a started game,
// the progress kept wherever the file still names it, a line naming the file and the key (or
// the parse error), a file that reads back strictly, and a second start in the same state.
TEST_F(GameSettingsTest, SpoiledFilesKeepWhatIsValid) {
    // Well-formed apart from its depth, so only the nesting limit of 128 can refuse it. Alone, the
    // bracket at column 129 is the first too deep. Beside the progress the outer object is already
    // level 1 and the brackets start at column 40, so the 128th of them, at column 167, goes over.
    const std::string deep = std::string(40000, '[') + std::string(40000, ']');
    struct Case {
        const char* name;
        std::string text;
        std::string progress;  // lastSolvedLevelName afterwards
        // Joined straight onto Path() when it is looked for, which is why each text begins with a
        // colon or a space.
        std::string line;      // a line that must be logged (after the path)
        // Error where a value is unusable and a default takes its place, or the file cannot be
        // read as a whole; Warning where a number of the right type is only brought within range,
        // as 1.5 to 1.
        engine::LogLevel level;
        // True when the text is not valid JSON or not an object. A file that is merely wrong in
        // some values is repaired without a copy.
        bool backup;           // kept as zeri-settings.json.bad
        // -1 can stand for "not checked" because a volume is held within 0 to 1 after loading;
        // even the case with -0.5 in the file ends at 0.
        float music = -1;      // musicVolumeLevel afterwards (-1: not checked)
        int width = -1;        // resolution.width afterwards (-1: not checked)
    };
    // The widths step past one limit after another: 99999999999 is beyond an int but fits 64 bits,
    // and 18446744073709551616 is 2^64, one more than the largest uint64. For files that no longer
    // parse, a value is kept only if it is complete: "Level3" survives a cut later in the text,
    // but the cut-off "Lev gives an empty progress and not a shortened name.
    const Case cases[] = {
        {"wrong-typed value", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": "loud", "sfxVolumeLevel": 0.25})",
         "Level3", ": \"musicVolumeLevel\" expects a number; using the default 1", engine::LogLevel::Error, false, 1.f},
        {"fractional width", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": 1280.5, "height": 720}})", "Level3",
         ": \"resolution.width\" expects a whole number; using the default 1280", engine::LogLevel::Error, false, -1, 1280},
        {"null volume", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": null})", "Level3",
         ": \"musicVolumeLevel\" expects a number", engine::LogLevel::Error, false, 1.f},
        {"null progress", R"({"lastSolvedLevelName": null, "musicVolumeLevel": 0.5})", "",
         ": \"lastSolvedLevelName\" expects a string", engine::LogLevel::Error, false, 0.5f},
        {"number for the progress", R"({"lastSolvedLevelName": 5})", "", ": \"lastSolvedLevelName\" expects a string",
         engine::LogLevel::Error, false},
        {"width beyond int", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": 99999999999, "height": 720}})",
         "Level3", ": \"resolution.width\" expects a whole number from -2147483648 to 2147483647", engine::LogLevel::Error,
         false, -1, 1280},
        {"width beyond uint64", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": 18446744073709551616, "height": 720}})",
         "Level3", ": \"resolution.width\" expects a whole number from", engine::LogLevel::Error, false, -1, 1280},
        {"volume beyond float", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": 1e39})", "Level3",
         ": \"musicVolumeLevel\" expects a finite number within range", engine::LogLevel::Error, false, 1.f},
        {"volume above 1", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": 1.5})", "Level3",
         ": \"musicVolumeLevel\" 1.5 is outside 0 to 1; using 1", engine::LogLevel::Warning, false, 1.f},
        {"volume below 0", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": -0.5})", "Level3",
         ": \"musicVolumeLevel\" -0.5 is outside 0 to 1; using 0", engine::LogLevel::Warning, false, 0.f},
        {"huge resolution", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": 100000000, "height": 720}})", "Level3",
         ": the resolution 100000000x720 cannot be shown here; using 1920x1080", engine::LogLevel::Warning, false, -1, 1920},
        {"negative width", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": -5, "height": 720}})", "Level3",
         ": the resolution -5x720 cannot be shown here; using 1280x720", engine::LogLevel::Warning, false, -1, 1280},
        {"unknown window mode", R"({"lastSolvedLevelName": "Level3", "resolution": {"width": 800, "height": 600, "fullScreenMode": 9}})",
         "Level3", ": \"resolution.fullScreenMode\" 9 is not a window mode (0 to 3); using the default 3",
         engine::LogLevel::Error, false, -1, 800},
        // Not JSON any more: kept aside, and what can still be read is kept.
        {"NaN", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": NaN, "sfxVolumeLevel": 0.25})", "Level3",
         ": \"musicVolumeLevel\" expects a number; using the default 1", engine::LogLevel::Error, true, 1.f},
        {"number beyond double", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": 1e400})", "Level3",
         " revert to creating default settings. Error: line 1, column 55: number overflow parsing '1e400'",
         engine::LogLevel::Error, true, 1.f},
        {"comment", "{\"lastSolvedLevelName\": \"Level3\", // finished on Sunday\n\"musicVolumeLevel\": 0.5}", "Level3",
         " revert to creating default settings. Error: line 1, column 35:", engine::LogLevel::Error, true, 0.5f},
        {"trailing comma", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": 0.5,})", "Level3",
         " revert to creating default settings. Error:", engine::LogLevel::Error, true, 0.5f},
        {"cut after the progress", R"({"lastSolvedLevelName": "Level3", "musicVolumeLevel": 0.5, "resolution": {"width": 800, "hei)",
         "Level3", " revert to creating default settings. Error:", engine::LogLevel::Error, true, 0.5f, 800},
        {"cut inside the progress", R"({"lastSolvedLevelName": "Lev)", "", " revert to creating default settings. Error:",
         engine::LogLevel::Error, true, 1.f},
        {"deep nesting beside the progress", R"({"lastSolvedLevelName": "Level3", "x": )" + deep + "}", "Level3",
         " revert to creating default settings. Error: line 1, column 167: nested deeper than 128 levels",
         engine::LogLevel::Error, true},
        {"deep nesting alone", deep, "", " revert to creating default settings. Error: line 1, column 129: nested deeper than 128 levels", engine::LogLevel::Error, true, 1.f},
        {"not an object", "[1, 2]", "", " revert to creating default settings. Error: expects a JSON object",
         engine::LogLevel::Error, true, 1.f},
        {"empty file", "", "", " revert to creating default settings. Error:", engine::LogLevel::Error, true, 1.f},
        {"invalid UTF-8", "{\"lastSolvedLevelName\": \"Level3\", \"x\": \"\xff\xfe\"}", "Level3",
         " revert to creating default settings. Error:", engine::LogLevel::Error, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by an earlier case would otherwise be found by the backup check of a case
        // that must not make one.
        std::filesystem::remove(Path() + ".bad");
        ASSERT_TRUE(engine::Files::WriteTextAtomic(Path(), c.text));
        engine::Log::ClearRecord();
        // As the boot does it: load, then save at once.
        GameSettings::InitializeFromDefault(Defaults());
        GameSettings::Instance()->LoadFromJson();
        GameSettings* s = GameSettings::Instance();
        ASSERT_NE(s, nullptr);
        // Saving at once is part of the case: it replaces the spoiled text with the repaired
        // settings, which the strict read and the second start below depend on.
        s->SaveToJson();

        EXPECT_EQ(s->lastSolvedLevelName, c.progress);
        if (c.music >= 0) {
            EXPECT_FLOAT_EQ(s->musicVolumeLevel, c.music);
        }
        if (c.width >= 0) {
            EXPECT_EQ(s->resolution.width, c.width);
        }
        bool found = false;
        for (auto& e : engine::Log::Record())
            found |= e.level == c.level && e.text.find(Path() + c.line) != std::string::npos;
        EXPECT_TRUE(found) << "no line with: " << Path() + c.line;
        EXPECT_EQ(engine::Files::Exists(Path() + ".bad"), c.backup);
        if (c.backup) {
            // The copy must hold the player's text unchanged, byte for byte, even the invalid
            // UTF-8, since the save above has already overwritten the settings file.
            EXPECT_EQ(engine::Files::ReadText(Path() + ".bad").text.value_or(""), c.text);
        }

        // The file reads back strictly, with exactly its keys in their order, nothing non-finite.
        engine::Value back;
        std::string error;
        // Stops the test on failure, because the key checks below need a parsed object.
        ASSERT_TRUE(engine::ParseJson(FileText(), back, error)) << error;
        std::vector<std::string> keys;
        for (auto& [k, v] : back.AsMap()) keys.push_back(k);
        // Holds only if both the file and the map keep the written order: sorted by name,
        // musicVolumeLevel would come before sfxEnabled.
        EXPECT_EQ(keys, (std::vector<std::string>{"lastSolvedLevelName", "musicEnabled", "sfxEnabled", "musicVolumeLevel",
                                                  "sfxVolumeLevel", "resolution"}));
        keys.clear();
        for (auto& [k, v] : back.Get("resolution")->AsMap()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"width", "height", "refreshRate", "fullScreenMode"}));

        // A second start finds nothing to complain of and the same settings.
        std::string first = FileText();
        // The first load was meant to complain; without clearing, its lines would fail the check
        // that only Info is logged.
        engine::Log::ClearRecord();
        GameSettings::Instance()->LoadFromJson();
        GameSettings::Instance()->SaveToJson();
        // Shows that a repair settles: a volume of 1.5 was saved as 1, so the second load has
        // nothing to correct and the second save writes the same text.
        EXPECT_EQ(FileText(), first);
        for (auto& e : engine::Log::Record()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
    }
}

// JSON has no form for infinity or NaN. The values are set directly on the instance, past the
// checks of the load, so it is the save that must replace them with 1.
TEST_F(GameSettingsTest, NothingNonFiniteIsWritten) {
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings* s = GameSettings::Instance();
    s->musicVolumeLevel = std::numeric_limits<float>::infinity();
    s->sfxVolumeLevel = std::numeric_limits<float>::quiet_NaN();
    s->SaveToJson();
    // The comma belongs to the search: without it a longer number such as 1.5 would match as well.
    EXPECT_NE(FileText().find("\"musicVolumeLevel\": 1,"), std::string::npos) << FileText();
    EXPECT_NE(FileText().find("\"sfxVolumeLevel\": 1,"), std::string::npos) << FileText();
    // Some JSON writers put null for a non-finite number, and the load would then report that key
    // as not a number.
    EXPECT_EQ(FileText().find("null"), std::string::npos);
}

TEST_F(GameSettingsTest, UnreadableFilesFallBackToTheBuiltInDefaultsWithTheErrorLine) {
    struct Case { const char* name; const char* text; } cases[] = {
        {"not json", "this is not json"},
        {"half written", "{\"lastSolvedLevelName\": \"Lev"},
        {"not an object", "[1, 2]"},
    };
    // The .bad file is not removed between these cases, so from the second on one already exists
    // and the line about keeping the file must still be logged.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearRecord();
        ASSERT_TRUE(engine::Files::WriteTextAtomic(Path(), c.text));
        GameSettings::InitializeFromDefault(Defaults());
        GameSettings::Instance()->LoadFromJson();
        EXPECT_TRUE(Logged("Error loading settings " + Path() + " revert to creating default settings. Error: "));
        EXPECT_TRUE(Logged("Loading settings TestGameSettings from Resources"));
        EXPECT_TRUE(Logged("Settings TestGameSettings loaded"));
        EXPECT_TRUE(Logged("The unreadable settings file was kept as " + Path() + ".bad"));
        // Also tells the two defaults apart: had the load merely left the copy of the default
        // asset alone, this would be 0.8.
        EXPECT_FLOAT_EQ(GameSettings::Instance()->musicVolumeLevel, 1.f);  // TestGameSettings' value
        GameSettings::Instance()->SaveToJson();
        EXPECT_NE(FileText().find("\"musicVolumeLevel\": 1"), std::string::npos);
    }
}

// No file is written first. A missing file, as on a first start, takes the same built-in defaults
// as an unreadable one but must not be logged as an error.
TEST_F(GameSettingsTest, NoFileLoadsTheBuiltInDefaults) {
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings::Instance()->LoadFromJson();
    EXPECT_TRUE(Logged("Loading settings TestGameSettings from Resources"));
    EXPECT_FALSE(Logged("Error loading settings"));
}

}  // namespace
}  // namespace game::test
