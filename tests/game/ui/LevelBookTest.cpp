/*
 * Builds a level book in code, turns its pages through the arrows and checks which pages are
 * active, where the lock shows and which scene gets loaded. Open sets the level table and the
 * solved level, assembles the book while inactive, then activates it, so the pages are made from
 * finished data. Every turn uses the same wipe mask, which is why quick turns need their own test.
 * Loads are recognised by their log messages.
 */
#include "engine/content/AssetRoots.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/presentation/AnimatedSpriteMask.h"
#include "game/presentation/SpriteViewManager.h"
#include "game/ui/LevelBookPages.h"
#include "game/ui/LevelSelectArrow.h"
#include "game/ui/ZeriSketch.h"
#include "tests/game/ui/MenuFixture.h"

#include <memory>

namespace game::test {
namespace {

// A book as the level selection builds it: a page prototype cloned per level of the table, one
// shared wipe of two frames at 10 a second (a turn takes 0.2 s), a lock and two arrows.
class LevelBookTest : public MenuFixture {
protected:
    // The mask holds a raw pointer to this, and as a fixture member it outlives the engine that
    // TearDown destroys.
    std::unique_ptr<SpriteAnimationFrames> wipe = std::make_unique<SpriteAnimationFrames>();
    ZeriSketch* book = nullptr;
    LevelBookPages* pages = nullptr;
    engine::GameObject* lock = nullptr;
    LevelSelectArrow* left = nullptr;
    LevelSelectArrow* right = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        // Page art is looked up among the rendered pictures.
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets", ZERI_GENERATED_DIR});
    }
    // Takes the level names in page order and the last solved one, where an empty text means none.
    // May be called again in one test once the earlier book is destroyed.
    void Open(std::vector<std::string> levels, const std::string& solved) {
        table->playableLevels = std::move(levels);
        Solved(solved);
        wipe->animationSpeed = 10;
        wipe->sprites = {"art/menus/page_wipe_0", "art/menus/page_wipe_5"};
        auto* root = Make("Book");
        root->SetActive(false);
        auto* maskGo = engine->world().CreateObject("PageMask", root);
        maskGo->AddComponent<engine::SpriteMask>();
        auto* mask = maskGo->AddComponent<AnimatedSpriteMask>();
        mask->spriteAnimation = wipe.get();
        auto* proto = engine->world().CreateObject("PagePrototype", root);
        proto->AddComponent<engine::SpriteRenderer>();
        proto->AddComponent<SpriteViewManager>()->animatedSpriteMaskHide = mask;
        proto->SetActive(false);
        lock = engine->world().CreateObject("Lock", root);
        lock->SetActive(false);
        book = root->AddComponent<ZeriSketch>();
        book->levelLock = lock;
        pages = root->AddComponent<LevelBookPages>();
        pages->pagePrototype = proto;
        // Each pair holds the address of a fixture member and its direction, so one loop body
        // creates both arrows and fills left and right.
        for (auto [arrow, mode] : {std::pair{&left, NavigationMode::Left}, std::pair{&right, NavigationMode::Right}}) {
            *arrow = engine->world().CreateObject(mode == NavigationMode::Left ? "Left" : "Right", root)->AddComponent<LevelSelectArrow>();
            (*arrow)->arrowNavigationMode = mode;
            (*arrow)->zeriSketch = book;
        }
        root->SetActive(true);
        // Well over the 0.2 s of a turn, so the book is at rest when a test begins.
        StepSeconds(0.5f);
    }
    // One flag per page in page order. While a page wipes out, two can be true.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto& p : book->sprites) out.push_back(p->gameObject().activeSelf());
        return out;
    }
};

TEST_F(LevelBookTest, OpensOnThePageAfterTheLastSolvedLevelWithoutTheLock) {
    struct Case { const char* solved; int page; };
    // The page is the solved level's index plus one, held at the last page: Level1 (0) opens page
    // 1, while Sandbox (2) stays on 2 instead of 3. Nothing solved or an unknown name opens page
    // 0.
    const Case cases[] = {{"", 0}, {"Level1", 1}, {"MainMenu", 2}, {"Sandbox", 2}, {"NotALevel", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solved);
        Open({"Level1", "MainMenu", "Sandbox"}, c.solved);
        EXPECT_EQ(book->currentSpriteIndex, c.page);
        EXPECT_EQ(book->currentSolvedLevelIndex, c.page);
        std::vector<bool> shown(3, false);
        shown[c.page] = true;
        EXPECT_EQ(Shown(), shown);
        EXPECT_FALSE(lock->activeSelf());
        // The old book has to be gone before the next case builds another under the same name.
        book->gameObject().world().Destroy(&book->gameObject());
        StepFrames(1);
    }
}

TEST_F(LevelBookTest, GrowsWithTheTableAndFallsBackToTheGenericPage) {
    Open({"Level1", "Level9"}, "");
    ASSERT_EQ(book->sprites.size(), 2u);
    EXPECT_EQ(book->sprites[0]->gameObject().name(), "Page_Level1");
    EXPECT_EQ(book->sprites[0]->GetSpriteRenderer()->sprite(), "art/level1/intro_sketch") << "the level's own sketch";
    EXPECT_EQ(book->sprites[1]->GetSpriteRenderer()->sprite(), "art/menus/book_page_blank") << "not drawn yet";
    EXPECT_EQ(book->frameToLevelName.at(1), "Level9");
}

TEST_F(LevelBookTest, LevelTitlesReadAsWords) {
    struct Case { const char* scene; const char* title; };
    // A space goes between the letters and the number behind them. Names with no number, with
    // nothing but digits or with a space already there stay as they are.
    const Case cases[] = {{"Level1", "Level 1"}, {"Level12", "Level 12"}, {"Tutorial", "Tutorial"}, {"42", "42"}, {"Level 3", "Level 3"}};
    for (const auto& c : cases) EXPECT_EQ(LevelBookPages::LevelTitle(c.scene), c.title) << c.scene;
}

TEST_F(LevelBookTest, PagesPastTheProgressCarryTheLockThatShakesAndLoadsNothing) {
    // With nothing solved, page 0 is the sole open page and pages 1 and 2 are locked.
    Open({"Level1", "MainMenu", "Sandbox"}, "");
    right->OnMouseClickObject(engine::RaycastHit2D{});
    StepSeconds(0.5f);
    EXPECT_EQ(book->currentSpriteIndex, 1);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false})) << "the old page is wiped away";
    EXPECT_EQ(book->sprites[1]->GetSpriteRenderer()->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);

    book->LoadSelectedLevel();
    // Three frames in, the shake is still changing the scale.
    StepSeconds(0.05f);
    EXPECT_NE(lock->transform().localScale().x, 1.f) << "shaking";
    // A shake started from the swollen or shrunken size could end at the wrong scale, so the size
    // is checked again after both have run out.
    book->LoadSelectedLevel();  // a second click mid-shake
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(lock->transform().localScale().x, 1.f) << "back to its size";
    EXPECT_FALSE(Logged("Starting to load scene"));

    // The first click goes from page 1 to 2, which is the last of three.
    right->OnMouseClickObject(engine::RaycastHit2D{});
    right->OnMouseClickObject(engine::RaycastHit2D{});  // past the last page: nothing
    StepSeconds(0.5f);
    EXPECT_EQ(book->currentSpriteIndex, 2);
    // Two clicks lead from page 2 to 0 without waiting for the wipes between them.
    left->OnMouseClickObject(engine::RaycastHit2D{});
    left->OnMouseClickObject(engine::RaycastHit2D{});
    left->OnMouseClickObject(engine::RaycastHit2D{});  // before page 0: nothing
    StepSeconds(0.5f);
    EXPECT_EQ(book->currentSpriteIndex, 0);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    book->LoadSelectedLevel();
    EXPECT_TRUE(Logged("Starting to load scene Level1"));
}

TEST_F(LevelBookTest, ASecondQuickTurnForceHidesThePageStillWipingOut) {
    Open({"Level1", "MainMenu", "Sandbox"}, "Sandbox");
    left->OnMouseClickObject(engine::RaycastHit2D{});
    // About 0.03 s of the 0.2 s wipe: page 1 is already shown and page 2 still active.
    StepFrames(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true})) << "mid-wipe";
    left->OnMouseClickObject(engine::RaycastHit2D{});
    // Page 1 now needs the shared mask for its own wipe, so page 2 cannot finish and is switched
    // off in the same call. Pages 0 and 1 are the pair in transition.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "page 2 force-hidden at once";
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(LevelBookTest, AnUnlockedPageIsLoadedOnceWhateverTheClicks) {
    // Level1 is solved, so the book opens on page 1, which is MainMenu and unlocked.
    Open({"Level1", "MainMenu", "Sandbox"}, "Level1");
    book->LoadSelectedLevel();
    StepFrames(3);
    // The first load is still pending after three frames, so this click is refused with a message
    // and starts no second load.
    book->LoadSelectedLevel();
    EXPECT_EQ(CountLogged("Starting to load scene MainMenu"), 1);
    EXPECT_TRUE(Logged("a scene is loading already"));
}

}  // namespace
}  // namespace game::test
