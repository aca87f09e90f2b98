/*
 * Enters level 5's component types and one enum in the shared type registry, each under a string
 * equal to its C++ name. Where a second template argument is given, it names the type's base
 * class, as ExtendedBehavior is for the two puzzles that derive from it. A new component of the
 * level needs both its header in the list above the function and a line inside it, since nothing
 * is gathered automatically.
 */
#include "game/levels/level5/RegisterLevel5.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/levels/level5/Level5CatPuzzle.h"
#include "game/levels/level5/Level5IceCreamsPuzzle.h"
#include "game/levels/level5/Level5Intro.h"
#include "game/levels/level5/Level5IntroSketch.h"
#include "game/levels/level5/Level5InventoryActionsChestKey.h"
#include "game/levels/level5/Level5InventoryActionsTrafficLightButton.h"
#include "game/levels/level5/Level5InventoryActionsWoodenKnife.h"
#include "game/levels/level5/Level5InventoryActionsZeriLockKey.h"
#include "game/levels/level5/Level5LogicCat.h"
#include "game/levels/level5/Level5LogicChest.h"
#include "game/levels/level5/Level5LogicChestKey.h"
#include "game/levels/level5/Level5LogicClockHand.h"
#include "game/levels/level5/Level5LogicCrow.h"
#include "game/levels/level5/Level5LogicCrowWorldBench.h"
#include "game/levels/level5/Level5LogicIceCream.h"
#include "game/levels/level5/Level5LogicMonsterBell.h"
#include "game/levels/level5/Level5LogicPostCard.h"
#include "game/levels/level5/Level5LogicTrafficLight.h"
#include "game/levels/level5/Level5LogicTrafficLightButton.h"
#include "game/levels/level5/Level5LogicWoodenKnife.h"
#include "game/levels/level5/Level5LogicZeriClock.h"
#include "game/levels/level5/Level5LogicZeriLock.h"
#include "game/levels/level5/Level5LogicZeriLockKey.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "game/levels/level5/Level5StoneClocksPuzzle.h"
#include "game/levels/level5/Level5TrafficLightPuzzle.h"
#include "game/levels/level5/Level5WoodenKnifePuzzle.h"

namespace game {

// The calls are grouped by their role in the level. In the ClockState table the names run one
// ahead of the values: State1 is 0 and State12 is 11, so the number in a name must be lowered by
// one to get the stored value.
void RegisterLevel5() {
    // Bound by reference, so that the entries go into the shared registry and not into a local
    // copy.
    auto& r = engine::TypeRegistry::Get();
    // The frame: intro, sketch, the two characters, the lock and the director.
    r.Component<Level5CameraDirector, CameraDirector>("Level5CameraDirector");
    r.Component<Level5SFXFunctions>("Level5SFXFunctions");
    r.Component<Level5Intro, ExtendedBehavior>("Level5Intro");
    // The sketch is registered over the kit's IntroSketch and not over ExtendedBehavior like the
    // intro it belongs with.
    r.Component<Level5IntroSketch, IntroSketch>("Level5IntroSketch");
    r.Component<Level5LogicCat>("Level5LogicCat");
    r.Component<Level5LogicCrow>("Level5LogicCrow");
    r.Component<Level5LogicZeriLock, ExtendedBehavior>("Level5LogicZeriLock");
    r.Component<Level5LogicZeriClock>("Level5LogicZeriClock");

    // The puzzles.
    r.Enum<ClockState>("ClockState", {{"State1", 0}, {"State2", 1}, {"State3", 2}, {"State4", 3}, {"State5", 4}, {"State6", 5},
                                      {"State7", 6}, {"State8", 7}, {"State9", 8}, {"State10", 9}, {"State11", 10}, {"State12", 11}});
    r.Component<Level5CatPuzzle>("Level5CatPuzzle");
    r.Component<Level5LogicMonsterBell, ExtendedBehavior>("Level5LogicMonsterBell");
    r.Component<Level5IceCreamsPuzzle, ExtendedBehavior>("Level5IceCreamsPuzzle");
    // The base here is ClickCounter, whereas the ice cream puzzle itself sits on ExtendedBehavior.
    r.Component<Level5LogicIceCream, ClickCounter>("Level5LogicIceCream");
    r.Component<Level5WoodenKnifePuzzle, ExtendedBehavior>("Level5WoodenKnifePuzzle");
    r.Component<Level5LogicCrowWorldBench>("Level5LogicCrowWorldBench");
    r.Component<Level5LogicClockHand>("Level5LogicClockHand");
    r.Component<Level5StoneClocksPuzzle, ExtendedBehavior>("Level5StoneClocksPuzzle");
    r.Component<Level5LogicTrafficLight>("Level5LogicTrafficLight");
    // The second argument has to agree with the class declaration: Level5TrafficLightPuzzle
    // derives from ExtendedBehavior in its header, and a change of base there must be repeated
    // here.
    r.Component<Level5TrafficLightPuzzle, ExtendedBehavior>("Level5TrafficLightPuzzle");

    // The carried items, the chest and the post card.
    r.Component<Level5LogicChestKey, CarriedItemPickUp>("Level5LogicChestKey");
    r.Component<Level5LogicZeriLockKey, CarriedItemPickUp>("Level5LogicZeriLockKey");
    r.Component<Level5LogicTrafficLightButton, CarriedItemPickUp>("Level5LogicTrafficLightButton");
    r.Component<Level5LogicWoodenKnife, CarriedItemPickUp>("Level5LogicWoodenKnife");
    // Each of the four carried items has two types: a pick-up, registered above, and its inventory
    // actions, registered from here on. An item added to the level in the same manner needs both
    // entries.
    r.Component<Level5InventoryActionsChestKey, CarriedItemActions>("Level5InventoryActionsChestKey");
    r.Component<Level5InventoryActionsZeriLockKey, CarriedItemActions>("Level5InventoryActionsZeriLockKey");
    r.Component<Level5InventoryActionsTrafficLightButton, CarriedItemActions>("Level5InventoryActionsTrafficLightButton");
    // The knife's actions have a base of their own, TwoWorldCarriedItemActions, while the other
    // three items share CarriedItemActions.
    r.Component<Level5InventoryActionsWoodenKnife, TwoWorldCarriedItemActions>("Level5InventoryActionsWoodenKnife");
    r.Component<Level5LogicChest>("Level5LogicChest");
    r.Component<Level5LogicPostCard>("Level5LogicPostCard");
}

}  // namespace game
