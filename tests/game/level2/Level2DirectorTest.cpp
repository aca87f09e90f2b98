/*
 * Checks the level 2 director's timed beats: two character appearances, the fourth flame and the
 * monster's end. A test starts a beat, steps time to just before or just after a change, and reads
 * the shown shot, the objects' state and the shared interaction gate. The beat holds the gate
 * closed until it is over, so the last stretch is measured by stepping until it opens. Waits are
 * built from the director's own constants, with a few totals written out as numbers.
 */
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"
#include "game/levels/level2/Level2Cat.h"
#include "game/levels/level2/Level2Crow.h"
#include "game/levels/level2/Level2MonsterDisappear.h"
#include "tests/game/level2/Level2Fixture.h"

#include <functional>

namespace game::test {
namespace {

class Level2DirectorTest : public Level2Fixture {
protected:
    /// A character as the scene has it: active at load, hidden by its own created step.
    template <class T>
    T* Character(const char* name, const char* controller, const char* layer) {
        // Built while off, so that controller, collider and script are all in place before the
        // object is activated.
        auto* go = MakeOff(name);
        OnLayer(go, layer);
        Clickable(go, {2, -2, 0});
        Animate(go, controller);
        Child(go, "Body")->AddComponent<engine::SpriteRenderer>();
        auto* c = go->AddComponent<T>();
        go->SetActive(true);
        return c;
    }
    /// Steps until the gate opens (at most `limit` s); the seconds it took.
    float UntilControlBack(float limit) {
        // Gives 0 if the gate is already open and about limit if it stays closed, so a caller's
        // EXPECT_NEAR fails instead of the loop hanging. Each frame counts as 1/60 s, which is
        // also the resolution of the result.
        float t = 0;
        while (!ssm->PlayerInteractionAllowed() && t < limit) {
            StepFrames(1);
            t += 1.f / 60;
        }
        return t;
    }
};

// The appearance beats: the camera is taken at once from where the player stands, the character
// shows 7 s in, the zoom-out follows its appearance clip and 4 s more, and control is back 5 s later.
TEST_F(Level2DirectorTest, ACharacterAppearsSevenSecondsIntoItsBeatAndControlComesBackAfterIt) {
    struct Case {
        const char* name;
        std::function<void()> beat;
        std::function<bool()> visible;
        engine::Ref<engine::VirtualCameraComponent> Level2CameraDirector::*from;
        const char* shot;
        const char* completedShot;
        float appearance;  // the character's first clip
    };
    auto* cat = Character<Level2Cat>("Cat", "Cat", "CROW");
    auto* crow = Character<Level2Crow>("Crow", "Crow", "CAT");
    StepFrames(1);
    ASSERT_FALSE(cat->gameObject().activeSelf()) << "hidden by itself when created";
    ASSERT_FALSE(crow->gameObject().activeSelf());
    ASSERT_EQ(Level2Cat::Instance.Get(), cat);
    // The clip lengths come from the characters' own controllers, so the waits follow the content
    // rather than a fixed number.
    const Case cases[] = {
        {"the cat", [this] { director->CatAppearance(); }, [cat] { return cat->gameObject().activeSelf(); },
         &Level2CameraDirector::IntroInteractionCompletedVirtualCamera, "CatAppearanceVirtualCamera", "CatAppearanceCompletedVirtualCamera",
         Staging::FirstClipLength(&cat->gameObject())},
        {"the crow", [this] { director->CrowAppearance(); }, [crow] { return crow->gameObject().activeSelf(); },
         &Level2CameraDirector::ForthFlameAppearanceCompletedVirtualCamera, "CrowAppearanceVirtualCamera",
         "CrowAppearanceCompletedVirtualCamera", Staging::FirstClipLength(&crow->gameObject())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.appearance, 0);
        // A distinctive position and size, set anew for each case, show that the starting camera
        // takes over the view at the moment the beat begins.
        cam->transform().position({1.5f, -0.5f, -10});
        cam->orthographicSize(3.2f);
        c.beat();
        EXPECT_FALSE(ssm->PlayerInteractionAllowed());
        auto* from = (director->*c.from).Get();
        EXPECT_EQ(from->transform().position().x, 1.5f) << "the blend starts where the player stands";
        EXPECT_EQ(from->orthographicSize, 3.2f);
        StepFrames(2);
        EXPECT_EQ(Shot(), c.shot);
        // Stops 0.2 s short of the delay, then goes 0.3 s on: with 7 s that looks at 6.8 s and 7.1
        // s, plus the two frames already stepped.
        StepSeconds(Level2CameraDirector::kAppearanceDelay - 0.2f);
        EXPECT_FALSE(c.visible());
        StepSeconds(0.3f);
        EXPECT_TRUE(c.visible());
        StepSeconds(c.appearance + Level2CameraDirector::kAppearanceHold - 0.2f);
        EXPECT_EQ(Shot(), c.shot);
        StepSeconds(0.3f);
        EXPECT_EQ(Shot(), c.completedShot);
        // The completed shot is seen about 0.1 s after it begins, so of its 5 s roughly 4.9 s
        // remain.
        EXPECT_NEAR(UntilControlBack(10), Level2CameraDirector::kAppearanceCompletedSeconds - 0.1f, 0.1f);
    }
}

TEST_F(Level2DirectorTest, TheFourthFlameBeatGivesControlBackElevenSecondsOn) {
    director->ForthFlameAppearance();
    StepFrames(2);
    EXPECT_EQ(Shot(), "ForthFlameAppearanceVirtualCamera");
    StepSeconds(Level2CameraDirector::kForthFlameSeconds + 0.1f);
    EXPECT_EQ(Shot(), "ForthFlameAppearanceCompletedVirtualCamera");
    EXPECT_NEAR(UntilControlBack(10), Level2CameraDirector::kForthFlameCompletedSeconds - 0.1f, 0.1f);
}

// From the third balloon the player waits out the whole disappearance: 23 s of it, then 12 s more.
TEST_F(Level2DirectorTest, TheMonstersEndKeepsThePlayerOutForThirtyFiveSeconds) {
    auto* monster = Make("MonsterEnd")->AddComponent<Level2MonsterDisappear>();
    auto* puzzleObject = Make("Balloons");
    auto* puzzle = puzzleObject->AddComponent<Level2BalloonsPuzzle>();
    puzzle->BalloonsAnimator = Animate(Child(puzzleObject, "Away"), "BalloonsAway");
    puzzle->BalloonsAnimator->enabled(false);
    auto* balloons = MakeOff("BalloonParticles");
    monster->BalloonParticles = balloons;
    StepFrames(1);
    director->MonsterDisappear();
    float t = 0;
    // Keeps the elapsed time in t, so the final total covers each wait since the beat began.
    auto step = [&](float s) {
        StepSeconds(s);
        t += s;
    };
    step(0.05f);
    EXPECT_EQ(Shot(), "MonsterDisappearVirtualCamera");
    // Lands at 0.05 + 14.75 = 14.8 s, and the next step at 15.1 s.
    step(Level2CameraDirector::kBalloonsAnimatorDelay - 0.25f);
    EXPECT_FALSE(puzzle->BalloonsAnimator->enabled());
    step(0.3f);
    EXPECT_TRUE(puzzle->BalloonsAnimator->enabled()) << "the lit balloons drift away 15 s in";
    // 15.1 is the time already spent, so this lands at 23 - 0.2 = 22.8 s; the literal has to
    // change along with the balloon delay.
    step(Level2CameraDirector::kMonsterDisappearSeconds - 15.1f - 0.2f);
    EXPECT_FALSE(balloons->activeSelf());
    step(0.3f);
    EXPECT_EQ(Shot(), "FullScreenAfterMonsterDefeatVirtualCamera");
    EXPECT_TRUE(balloons->activeSelf());
    step(Level2CameraDirector::kFullScreenSeconds);
    EXPECT_EQ(Shot(), "ZoomOnZeriAndBalloonVirtualCamera");
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    const float total = t + UntilControlBack(10);
    EXPECT_NEAR(total, 35, 0.1f) << "23 s of the monster's end and 12 s after it";
    EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
}  // namespace game::test
