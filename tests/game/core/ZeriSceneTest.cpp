/*
 * Checks the scene table's order without an engine or files: from a level to the next, from the
 * last to the outro, from the credits to the menu, and to the first level from an empty or unknown
 * name.
 */
#include "game/core/ZeriScene.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(ZeriScene, NextSceneFollowsTheTable) {
    ZeriScene t;
    t.mainMenu = "Menu";
    t.credit = "Credits";
    t.outro = "Outro";
    t.playableLevels = {"A", "B", "C", "Credits"};
    struct Case { const char* from; const char* next; } cases[] = {
        {"A", "B"}, {"B", "C"}, {"", "A"}, {"Nowhere", "A"},
        {"Credits", "Menu"},  // credits lead to the menu even though they are also in the list
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(t.GetNextSceneName(c.from), c.next);
    }
    t.playableLevels = {"A", "B", "C"};
    EXPECT_EQ(t.GetNextSceneName("C"), "Outro");
    EXPECT_EQ(t.GetSceneIndex("A"), 0);
    EXPECT_EQ(t.GetSceneIndex(""), -1);
    EXPECT_EQ(t.GetSceneIndex("Z"), -1);
    EXPECT_EQ(t.GetFirstPlayableLevel(), "A");
    EXPECT_EQ(t.GetLastPlayableLevel(), "C");
    EXPECT_TRUE(t.IsLastPlayableLevel("C"));
    t.playableLevels.clear();
    // With no levels there is no first one to give, and the next scene is an empty name.
    EXPECT_FALSE(t.GetFirstPlayableLevel());
    EXPECT_EQ(t.GetNextSceneName("A"), "");
}

}  // namespace
}  // namespace game::test
