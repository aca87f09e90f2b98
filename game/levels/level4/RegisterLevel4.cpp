/*
 * Enters level 4's component classes and two enums in the engine's type registry under string
 * names. The names match the C++ class names, odd spellings included, and renaming a class does
 * not change its string here. A new component for this level needs its include above and its line
 * in this function.
 */
#include "game/levels/level4/RegisterLevel4.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/levels/level4/Level4CrowWorldBoxesPlaceHolder.h"
#include "game/levels/level4/Level4Intro.h"
#include "game/levels/level4/Level4IntroSketch.h"
#include "game/levels/level4/Level4InventoryActionsCatWorldBox.h"
#include "game/levels/level4/Level4InventoryActionsCrowWorldItem.h"
#include "game/levels/level4/Level4InventoryActionsWindowHandleActions.h"
#include "game/levels/level4/Level4InventoryActionsWoodenStick.h"
#include "game/levels/level4/Level4LogicCat.h"
#include "game/levels/level4/Level4LogicCrow.h"
#include "game/levels/level4/Level4LogicCrowWorldBoxes.h"
#include "game/levels/level4/Level4LogicCrowWorldItem.h"
#include "game/levels/level4/Level4LogicItemPlaceHolder.h"
#include "game/levels/level4/Level4LogicLampLightOnTable.h"
#include "game/levels/level4/Level4LogicLeftWindow.h"
#include "game/levels/level4/Level4LogicMovingPieceBox.h"
#include "game/levels/level4/Level4LogicMovingPieceThreshold.h"
#include "game/levels/level4/Level4LogicMovingPuzzlePiece.h"
#include "game/levels/level4/Level4LogicWoodenStick.h"
#include "game/levels/level4/Level4LogicZeriBox.h"
#include "game/levels/level4/Level4LoginWindowHandle.h"
#include "game/levels/level4/Level4MovingPuzzle.h"
#include "game/levels/level4/Level4Outro.h"
#include "game/levels/level4/Level4SFXFunctions.h"
#include "game/levels/level4/Levl4LogicComputer.h"

namespace game {

// Works on the one registry that TypeRegistry::Get() returns by reference, so the entries outlast
// this call.
void RegisterLevel4() {
    auto& r = engine::TypeRegistry::Get();
    // The second template argument names the class a component derives from, here CameraDirector.
    // Components that sit directly on engine::Component, such as Level4Outro, leave it out.
    r.Component<Level4CameraDirector, CameraDirector>("Level4CameraDirector");
    r.Component<Level4SFXFunctions>("Level4SFXFunctions");
    r.Component<Level4Intro>("Level4Intro");
    r.Component<Level4IntroSketch, IntroSketch>("Level4IntroSketch");
    r.Component<Level4LogicCat, ExtendedBehavior>("Level4LogicCat");
    r.Component<Level4LogicCrow>("Level4LogicCrow");
    r.Component<Level4Outro>("Level4Outro");

    // The numbers repeat the order of the C++ enum, where Riding is 0 and Spilled is 3. Inserting
    // or reordering a state there means changing this table too, or the names would stand for the
    // wrong states. The puzzle piece exposes its read-only state with this type.
    r.Enum<Level4LogicMovingPuzzlePiece::PieceState>("PieceState", {{"Riding", 0}, {"Falling", 1}, {"Packed", 2}, {"Spilled", 3}});
    r.Component<Level4LogicMovingPuzzlePiece>("Level4LogicMovingPuzzlePiece");
    r.Component<Level4LogicMovingPieceBox, ExtendedBehavior>("Level4LogicMovingPieceBox");
    r.Component<Level4LogicMovingPieceThreshold>("Level4LogicMovingPieceThreshold");
    r.Component<Level4MovingPuzzle, ExtendedBehavior>("Level4MovingPuzzle");
    // HandleStates has its values written out in the class, and this table must agree with them.
    // The name is registered without its enclosing class.
    r.Enum<Level4LoginWindowHandle::HandleStates>("HandleStates", {{"OnRightWindow", 0}, {"OnLeftWindow", 1}, {"Dropped", 2}});
    r.Component<Level4LoginWindowHandle, ExtendedBehavior>("Level4LoginWindowHandle");
    r.Component<Level4LogicLeftWindow, ExtendedBehavior>("Level4LogicLeftWindow");

    // ExtendedBehavior is given for the classes that derive from it, among them
    // Level4MovingPuzzle, which uses its WaitAndThenDo.
    r.Component<Level4LogicItemPlaceHolder, ExtendedBehavior>("Level4LogicItemPlaceHolder");
    r.Component<Level4LogicCrowWorldItem, CarriedItemPickUp>("Level4LogicCrowWorldItem");
    // The inventory actions share the base CarriedItemActions, while the objects that are clicked,
    // such as Level4LogicWoodenStick, are registered as components of their own.
    r.Component<Level4InventoryActionsCrowWorldItem, CarriedItemActions>("Level4InventoryActionsCrowWorldItem");
    r.Component<Level4InventoryActionsCatWorldBox, CarriedItemActions>("Level4InventoryActionsCatWorldBox");
    r.Component<Level4CrowWorldBoxesPlaceHolder>("Level4CrowWorldBoxesPlaceHolder");
    r.Component<Level4LogicCrowWorldBoxes>("Level4LogicCrowWorldBoxes");
    r.Component<Level4LogicZeriBox>("Level4LogicZeriBox");
    r.Component<Level4LogicWoodenStick>("Level4LogicWoodenStick");
    r.Component<Level4InventoryActionsWoodenStick, CarriedItemActions>("Level4InventoryActionsWoodenStick");
    r.Component<Level4InventoryActionsWindowHandleActions, CarriedItemActions>("Level4InventoryActionsWindowHandleActions");
    r.Component<Level4LogicLampLightOnTable>("Level4LogicLampLightOnTable");
    // The spelling Levl4 is that of the class itself; scene data has to use the same string.
    r.Component<Levl4LogicComputer>("Levl4LogicComputer");
}

}  // namespace game
