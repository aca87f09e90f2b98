#include "game/core/GameSettings.h"

#include "engine/persist/Files.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class GameSettingsTest : public GameFixture {
protected:
    std::string Path() { return GameSettings::SavedSettingsPath(); }
    std::string FileText() { return engine::Files::ReadText(Path()).text.value_or(""); }
    GameSettings* Defaults() { return engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"); }
};

TEST_F(GameSettingsTest, DefaultsAreCopiedAndSavedWithExactlyTheKeysInOrder) {
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings* live = GameSettings::Instance();
    ASSERT_NE(live, nullptr);
    EXPECT_NE(live, Defaults()) << "the live instance is a copy";
    EXPECT_EQ(live->JsonPath, Path());
    live->SaveToJson();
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

TEST_F(GameSettingsTest, FileValuesSurviveAReloadAndMissingKeysAreEmpty) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(
        Path(), R"({"lastSolvedLevelName": "Level3", "sfxVolumeLevel": 0.25, "extra": 7, "resolution": {"width": 800, "bogus": 1}})"));
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings::Instance()->LoadFromJson();
    GameSettings* s = GameSettings::Instance();
    EXPECT_EQ(s->lastSolvedLevelName, "Level3");
    EXPECT_FLOAT_EQ(s->sfxVolumeLevel, 0.25f);
    EXPECT_FLOAT_EQ(s->musicVolumeLevel, 0.f);  // absent: silent music, as the file says
    EXPECT_FALSE(s->musicEnabled);
    EXPECT_EQ(s->resolution.width, 800);
    EXPECT_EQ(s->resolution.height, 0);
    EXPECT_FALSE(Logged("Error loading settings"));
}

TEST_F(GameSettingsTest, UnreadableFilesFallBackToTheBuiltInDefaultsWithTheErrorLine) {
    struct Case { const char* name; const char* text; } cases[] = {
        {"not json", "this is not json"},
        {"half written", "{\"lastSolvedLevelName\": \"Lev"},
        {"wrong type", "{\"musicVolumeLevel\": \"loud\"}"},
        {"not an object", "[1, 2]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearRecord();
        ASSERT_TRUE(engine::Files::WriteTextAtomic(Path(), c.text));
        GameSettings::InitializeFromDefault(Defaults());
        GameSettings::Instance()->LoadFromJson();
        EXPECT_TRUE(Logged("Error loading settings " + Path() + " revert to creating default settings. Error: "));
        EXPECT_TRUE(Logged("Loading settings TestGameSettings from Resources"));
        EXPECT_TRUE(Logged("Settings TestGameSettings loaded"));
        EXPECT_FLOAT_EQ(GameSettings::Instance()->musicVolumeLevel, 1.f);  // TestGameSettings' value
        GameSettings::Instance()->SaveToJson();
        EXPECT_NE(FileText().find("\"musicVolumeLevel\": 1"), std::string::npos);
    }
}

TEST_F(GameSettingsTest, NoFileLoadsTheBuiltInDefaults) {
    GameSettings::InitializeFromDefault(Defaults());
    GameSettings::Instance()->LoadFromJson();
    EXPECT_TRUE(Logged("Loading settings TestGameSettings from Resources"));
    EXPECT_FALSE(Logged("Error loading settings"));
}

}  // namespace
}  // namespace game::test
