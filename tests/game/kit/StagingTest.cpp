/*
 * Runs the static steps of Staging in two surroundings. Without the level rig, every step must
 * pass quietly over what it lacks, and ending a level must save before it announces. With the rig
 * and its camera pan, the tests read the effects on the scene manager, the cursor, a sprite and
 * the inventory slot.
 */
#include "game/levels/kit/Staging.h"

#include "engine/content/AssetDatabase.h"
#include "engine/persist/Files.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/world/EndOfLevelEvent.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

// A level's pieces are tested, and first played, without the whole rig: no step may fail then.
class StagingWithoutRigTest : public GameFixture {};

TEST_F(StagingWithoutRigTest, EveryStepSkipsWhatIsMissing) {
    engine::GameObject* bare = Make("Bare");
    Staging::Play({});
    Staging::Stop({});
    Staging::SetTrigger(nullptr, "go");
    Staging::SetTrigger(bare, "go");
    Staging::SetBool(bare, "on", true);
    EXPECT_EQ(Staging::FirstClipLength(bare), 0);
    EXPECT_EQ(Staging::CurrentStateLength(nullptr), 0);
    EXPECT_FALSE(Staging::FadeSpriteAlpha(bare, 0, 1));
    // The cast picks the overload that takes a sprite; a bare nullptr would fit the one taking an
    // object as well.
    EXPECT_FALSE(Staging::FadeSpriteAlpha(static_cast<engine::SpriteRenderer*>(nullptr), 1, 0, 1));
    EXPECT_FALSE(Staging::TweenMaterialFloat(nullptr, "_Threshold", 0, 1, 1));
    int framed = 0;
    Staging::FrameWithMainCamera(bare, 2, [&] { ++framed; });
    EXPECT_EQ(framed, 1) << "without a framing component the caller's next step still runs";
    Staging::StartDirection();
    Staging::EndDirection();
    Staging::AllowInteraction(true);
    Staging::StartLevelIn(SceneLayerNames::CROW);
    Staging::SwitchWorlds();
    Staging::EndLevel(nullptr);
    EXPECT_EQ(Staging::CarriedItem(), nullptr);
    // Anything the steps above put off to a later frame runs here, while the test can still fail
    // on it.
    StepFrames(2);
}

TEST_F(StagingWithoutRigTest, TheProgressIsOnDiskBeforeTheEndOfTheLevelIsHeard) {
    // EndLevel records the name of the current scene, so one with a known name is loaded first.
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));
    GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
    ASSERT_NE(GameSettings::Instance(), nullptr);
    EndOfLevelEvent levelEnd;
    std::string heard;
    // The listener reads the file while the event is being raised, so it sees what was on disk at
    // that moment. A save made after the event would leave the name out of this text, and an
    // unreadable file gives an empty text that fails the search.
    levelEnd.AddListener([&] {
        heard = engine::Files::ReadText(GameSettings::SavedSettingsPath()).text.value_or("");
    });
    Staging::EndLevel(&levelEnd);
    EXPECT_EQ(GameSettings::Instance()->lastSolvedLevelName, "Empty");
    EXPECT_NE(heard.find("\"lastSolvedLevelName\": \"Empty\""), std::string::npos) << heard;
}

class StagingTest : public LevelRigFixture {
protected:
    // Asks for the camera pan on top of the rig's defaults; the other settings keep their default
    // values.
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
};

TEST_F(StagingTest, TheLevelOpensInTheGivenWorldWithTheCameraTakenUntilTheDirectionEnds) {
    // Both worlds run on the same rig, so the second start also has to switch off the world left
    // active by the first.
    for (SceneLayerNames world : {SceneLayerNames::CAT, SceneLayerNames::CROW}) {
        SCOPED_TRACE(ToString(world));
        Staging::StartLevelIn(world);
        EXPECT_EQ(ssm->catSceneActive, world == SceneLayerNames::CAT);
        EXPECT_EQ(ssm->crowSceneActive, world == SceneLayerNames::CROW);
        EXPECT_FALSE(ssm->PlayerInteractionAllowed());
        EXPECT_FALSE(engine::Cursor::visible());
        Staging::EndDirection();
        EXPECT_TRUE(ssm->PlayerInteractionAllowed());
        EXPECT_TRUE(engine::Cursor::visible());
    }
}

TEST_F(StagingTest, FadesAndMaterialTweensStartFromTheGivenValueAndKeepTheColour) {
    auto* sprite = Make("Sketch")->AddComponent<engine::SpriteRenderer>();
    // The starting alpha of 0.5 and threshold of 0.7 match neither end of the tweens. Reading 1
    // and 0 before any time passes thus proves that the given start values are applied at once.
    sprite->color({0.2f, 0.4f, 0.6f, 0.5f});
    sprite->material()->SetFloat("_Threshold", 0.7f);
    ASSERT_TRUE(Staging::FadeSpriteAlpha(sprite, 1, 0, 1));
    ASSERT_TRUE(Staging::TweenMaterialFloat(sprite, "_Threshold", 0, 1, 1));
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Threshold"), 0);
    StepSeconds(0.5f);
    EXPECT_GT(sprite->color().a, 0);
    EXPECT_LT(sprite->color().a, 1);
    // 0.5 s and 0.6 s go past the one-second duration, so the end values must be reached exactly.
    // Red and blue are checked because the fade may write the alpha only.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.2f);
    EXPECT_FLOAT_EQ(sprite->color().b, 0.6f);
    EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Threshold"), 1);
}

TEST_F(StagingTest, TheCarriedItemIsNullWhileOnlyTheDummyIsInTheSlot) {
    EXPECT_EQ(Staging::CarriedItem(), nullptr);
    auto* item = Make("Item");
    ASSERT_TRUE(inv->AddObjectToInventory(item));
    EXPECT_EQ(Staging::CarriedItem(), item);
    ASSERT_TRUE(inv->RemoveObjectFromInventory());
    // The slot holds the rig's dummy again, which callers must see as null and not as an item.
    EXPECT_EQ(Staging::CarriedItem(), nullptr);
}

}  // namespace
}  // namespace game::test
