/*
 * Enters level 1's component and enum types in the engine's shared type registry, each under a
 * string name. A second template argument names the base class a component is registered with;
 * entries without one name no base. The function keeps no state of its own: its whole effect is on
 * the registry it gets from TypeRegistry::Get.
 */
#include "game/levels/level1/RegisterLevel1.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level1/GooPhaseController.h"
#include "game/levels/level1/InkTeacupPuzzle.h"
#include "game/levels/level1/InventoryActionsCrowDrawing.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/Level1Intro.h"
#include "game/levels/level1/LogicBlueInk.h"
#include "game/levels/level1/LogicCat.h"
#include "game/levels/level1/LogicCrow.h"
#include "game/levels/level1/LogicCrowDoor.h"
#include "game/levels/level1/LogicCrowDrawing.h"
#include "game/levels/level1/LogicCrowDrawingPiece1.h"
#include "game/levels/level1/LogicCrowDrawingPlaceHolder.h"
#include "game/levels/level1/LogicDrawer.h"
#include "game/levels/level1/LogicGoo.h"
#include "game/levels/level1/LogicLevel1IntroSketch.h"
#include "game/levels/level1/LogicMonsters.h"
#include "game/levels/level1/LogicPaperSFX.h"
#include "game/levels/level1/LogicTeaCup.h"
#include "game/levels/level1/LogicTv.h"
#include "game/levels/level1/PaperPuzzle.h"

namespace game {

void RegisterLevel1() {
    auto& r = engine::TypeRegistry::Get();
    // PaperPuzzle also derives from INextStep, but only ExtendedBehavior is named here, so this
    // call does not tell the registry about the interface.
    r.Component<PaperPuzzle, ExtendedBehavior>("PaperPuzzle");
    r.Component<InventoryActionsCrowDrawing, CarriedItemActions>("InventoryActionsCrowDrawing");
    // The pairs are written by hand: renumbering or adding a state in the C++ enum changes nothing
    // here until its pair is changed as well.
    r.Enum<LogicCrowDrawing::CrowDrawingState>("CrowDrawingState", {{"INITIAL", 0}, {"FINAL_POSITION", 1}});
    r.Component<LogicCrowDrawing, ExtendedBehavior>("LogicCrowDrawing");
    // The base given is LogicCrowDrawing, itself registered just above, so the chain runs from
    // LogicCrowDrawingPiece1 through LogicCrowDrawing to ExtendedBehavior.
    r.Component<LogicCrowDrawingPiece1, LogicCrowDrawing>("LogicCrowDrawingPiece1");
    r.Component<LogicCrowDrawingPlaceHolder, ExtendedBehavior>("LogicCrowDrawingPlaceHolder");
    r.Component<LogicDrawer, ExtendedBehavior>("LogicDrawer");
    r.Component<InkTeacupPuzzle, ExtendedBehavior>("InkTeacupPuzzle");
    r.Enum<LogicBlueInk::InkState>("InkState", {{"DOOR_CLOSED", 0}, {"DOOR_OPEN", 1}, {"DROPPED", 2}});
    r.Component<LogicBlueInk>("LogicBlueInk");
    r.Enum<LogicTeaCup::TeaState>("TeaState", {{"TEA_IDLE", 0}, {"TEA_DROPPED", 1}});
    r.Component<LogicTeaCup>("LogicTeaCup");
    r.Component<LogicTv, ExtendedBehavior>("LogicTv");
    r.Component<GooPhaseController, ExtendedBehavior>("GooPhaseController");
    r.Component<LogicGoo>("LogicGoo");
    r.Component<LogicPaperSFX>("LogicPaperSFX");
    r.Component<LogicMonsters>("LogicMonsters");
    r.Component<LogicCrowDoor, ExtendedBehavior>("LogicCrowDoor");
    r.Component<LogicCat, ExtendedBehavior>("LogicCat");
    r.Component<LogicCrow, ExtendedBehavior>("LogicCrow");
    r.Component<Level1Intro, ExtendedBehavior>("Level1Intro");
    r.Component<LogicLevel1IntroSketch, IntroSketch>("LogicLevel1IntroSketch");
    r.Component<Level1CameraDirector, CameraDirector>("Level1CameraDirector");
}

}  // namespace game
