/*
 * Drives the clickable cat and crow, the world switch and the electricity volume together on
 * simulated time. One setup wires the cat, crow and look controller to the same pair of switch
 * events, so a switch begun by a click or by the driver reaches the electricity weight along one
 * path. The weight is 0 in the cat world and 1 in the crow world, and the tests sample it during
 * and after each switch.
 */
#include "game/levels/level3/Level3ElecticityPostProcessController.h"
#include "game/levels/level3/Level3LogicCat.h"
#include "game/levels/level3/Level3LogicCrow.h"
#include "tests/game/level3/Level3Fixture.h"

#include <functional>

namespace game::test {
namespace {

class Level3CharactersTest : public Level3Fixture {
protected:
    SceneSwitchPostEffect* sw = nullptr;
    engine::PostProcessVolume* electricity = nullptr;
    Level3LogicCat* cat = nullptr;
    Level3LogicCrow* crow = nullptr;

    void SetUp() override {
        Level3Fixture::SetUp();
        sw = MakeWorldSwitch();
        auto* volume = Make("ElectricityVolume");
        electricity = volume->AddComponent<engine::PostProcessVolume>();
        electricity->weight(1);  // the level opens in the crow world
        auto* look = MakeOff("Electricity");
        auto* controller = look->AddComponent<Level3ElecticityPostProcessController>();
        controller->ElecticityPostProcess = electricity;
        controller->sceneSwitchToCat = toCat;
        controller->sceneSwitchToCrow = toCrow;
        look->SetActive(true);

        // The cat and crow stay inactive here, with animators or colliders off, so that a test can
        // see CatAppeares and CrowAppeares turn them on.
        auto* catObj = MakeOff("Cat");
        // The layers are crossed on purpose: the cat stands in the crow world and its click leads
        // to the cat world, and the crow does the reverse.
        OnLayer(catObj, "CROW");
        cat = catObj->AddComponent<Level3LogicCat>();
        cat->Cat = catObj;
        cat->CatAnimator = Animate(catObj, "Cat");
        cat->CatAnimator->enabled(false);
        auto* tail = engine->world().CreateObject("Tail", catObj);
        cat->CatTail = Animate(tail, "CatTail");
        cat->CatTail->enabled(false);
        cat->CatCollider = catObj->AddComponent<engine::BoxCollider2D>();
        cat->CatCollider->enabled(false);

        auto* crowObj = MakeOff("Crow");
        OnLayer(crowObj, "CAT");
        crow = crowObj->AddComponent<Level3LogicCrow>();
        crow->Crow = crowObj;
        crow->CrowAnimator = Animate(crowObj, "Crow");
        crow->CrowCollider = crowObj->AddComponent<engine::BoxCollider2D>();
        crow->CrowCollider->enabled(false);
        StepFrames(1);
    }
};

TEST_F(Level3CharactersTest, TheCatAndTheCrowAreClickableOnceTheirAppearanceHasPlayed) {
    struct Case {
        const char* who;
        std::function<void()> appear;
        std::function<engine::GameObject*()> object;
        std::function<engine::Collider2D*()> collider;
        std::function<float()> clip;
    };
    const Case cases[] = {
        {"cat", [&] { cat->CatAppeares(); }, [&] { return &cat->gameObject(); }, [&] { return cat->CatCollider.Get(); },
         [&] { return cat->CatAnimator->ClipLength(0); }},
        {"crow", [&] { crow->CrowAppeares(); }, [&] { return &crow->gameObject(); }, [&] { return crow->CrowCollider.Get(); },
         [&] { return crow->CrowAnimator->ClipLength(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        ASSERT_GT(c.clip(), 0.5f) << "the appearance is the controller's first clip";
        c.appear();
        EXPECT_TRUE(c.object()->activeSelf());
        // The two waits bracket the end of the clip: the collider must still be off at clip - 0.2
        // s and on at clip + 0.1 s.
        StepSeconds(c.clip() - 0.2f);
        EXPECT_FALSE(c.collider()->enabled());
        StepSeconds(0.3f);
        EXPECT_TRUE(c.collider()->enabled());
    }
    EXPECT_TRUE(cat->CatTail->enabled()) << "the tail wags once the cat sits";
    EXPECT_TRUE(cat->CatAnimator->enabled());
}

TEST_F(Level3CharactersTest, TheElectricityFollowsEverySwitchWhoeverStartsIt) {
    // Space calls the driver itself; the cat and the crow ask it through their clicks.
    struct Case {
        const char* how;
        std::function<void()> toCatWorld, toCrowWorld;
    };
    const Case cases[] = {
        {"cat and crow", [&] { LeftClick(*cat); }, [&] { LeftClick(*crow); }},
        {"Space", [&] { sw->TriggerTransition(); }, [&] { sw->TriggerTransition(); }},
    };
    // The cases share one world, so each must end in the crow world for the next to start
    // correctly. Both legs run 3.2 s, the cat leg being split as 1.5 + 1.7 to sample the weight
    // midway.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.toCatWorld();
        StepSeconds(1.5f);
        EXPECT_GT(electricity->weight(), 0.01f);
        EXPECT_LT(electricity->weight(), 0.5f) << "fading out with the dissolve";
        StepSeconds(1.7f);
        EXPECT_TRUE(ssm->catSceneActive);
        EXPECT_FLOAT_EQ(electricity->weight(), 0);
        c.toCrowWorld();
        StepSeconds(3.2f);
        EXPECT_TRUE(ssm->crowSceneActive);
        EXPECT_FLOAT_EQ(electricity->weight(), 1);
    }
}

TEST_F(Level3CharactersTest, TheCatClickedTwiceDuringOneSwitchSwitchesOnceAndTheLookEndsOut) {
    int switches = 0;
    // The lambda holds a reference to a local counter, so the event must not be raised after this
    // test body returns.
    toCat->AddListener([&] { ++switches; }, &cat->gameObject());
    LeftClick(*cat);
    StepSeconds(1);
    const float midway = electricity->weight();
    LeftClick(*cat);
    StepFrames(1);
    EXPECT_EQ(switches, 1);
    EXPECT_LE(electricity->weight(), midway) << "a refused switch does not bring the look back";
    // Together with the first second and the single frame this makes about 3.2 s since the first
    // click, the time a full switch is given above. A switch restarted by the second click would
    // still be under way here.
    StepSeconds(2.2f);
    EXPECT_TRUE(ssm->catSceneActive);
    EXPECT_FLOAT_EQ(electricity->weight(), 0);
    StepSeconds(3);
    EXPECT_TRUE(ssm->catSceneActive) << "the second click started no switch back";
}

}  // namespace
}  // namespace game::test
