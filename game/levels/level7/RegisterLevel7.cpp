/*
 * Adds the level's component classes, and one plain record, to the engine's type registry under
 * string names. RegisterLevel7 is a straight list with no conditions: each call pairs a C++ type,
 * given as a template argument, with the text that names it. Some calls give a second type as
 * well; for Level7StinkyMonsterPuzzle that is ExtendedBehavior, its base class. A new component
 * needs its header among the includes and a line of its own in the list.
 */
#include "game/levels/level7/RegisterLevel7.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level7/Level7BalloonMonsterPuzzle.h"
#include "game/levels/level7/Level7CameraDirector.h"
#include "game/levels/level7/Level7FogyWindowDrawingPuzzle.h"
#include "game/levels/level7/Level7Intro.h"
#include "game/levels/level7/Level7IntroSketch.h"
#include "game/levels/level7/Level7InventoryActionsCrowWorldPencil.h"
#include "game/levels/level7/Level7InventoryActionsDrawing.h"
#include "game/levels/level7/Level7InventoryActionsPencilColor.h"
#include "game/levels/level7/Level7LogicBag.h"
#include "game/levels/level7/Level7LogicBalloonMonster.h"
#include "game/levels/level7/Level7LogicCat.h"
#include "game/levels/level7/Level7LogicCatWorldPencil.h"
#include "game/levels/level7/Level7LogicCrow.h"
#include "game/levels/level7/Level7LogicCrowWorldPencil.h"
#include "game/levels/level7/Level7LogicCrowWorldWindowNearZeria.h"
#include "game/levels/level7/Level7LogicDrawing.h"
#include "game/levels/level7/Level7LogicFogOnTrainWindow.h"
#include "game/levels/level7/Level7LogicMonster2.h"
#include "game/levels/level7/Level7LogicPencilColor.h"
#include "game/levels/level7/Level7LogicStinkyMonster.h"
#include "game/levels/level7/Level7SFXFunctions.h"
#include "game/levels/level7/Level7StinkyMonsterPuzzle.h"

namespace game {

void RegisterLevel7() {
    // Taken by reference so that the calls below reach the registry itself; a plain auto would ask
    // for a copy of it.
    auto& r = engine::TypeRegistry::Get();
    // The string repeats the class name by hand and the compiler does not compare the two:
    // renaming a class alone leaves the old name registered.
    r.Component<Level7CameraDirector, CameraDirector>("Level7CameraDirector");
    r.Component<Level7SFXFunctions>("Level7SFXFunctions");
    r.Component<Level7Intro>("Level7Intro");
    r.Component<Level7IntroSketch, IntroSketch>("Level7IntroSketch");
    r.Component<Level7LogicCat, WorldSwitchTrigger>("Level7LogicCat");
    r.Component<Level7LogicCrow, WorldSwitchTrigger>("Level7LogicCrow");

    r.Component<Level7FogyWindowDrawingPuzzle, ExtendedBehavior>("Level7FogyWindowDrawingPuzzle");
    r.Component<Level7LogicCrowWorldWindowNearZeria>("Level7LogicCrowWorldWindowNearZeria");
    r.Component<Level7LogicFogOnTrainWindow, ExtendedBehavior>("Level7LogicFogOnTrainWindow");
    // A nested type, entered as a record and not as a component. Its string leaves out the
    // enclosing class, so the name says nothing of Level7LogicStinkyMonster.
    r.Record<Level7LogicStinkyMonster::PencilProperties>("PencilProperties");
    r.Component<Level7LogicStinkyMonster>("Level7LogicStinkyMonster");
    r.Component<Level7StinkyMonsterPuzzle, ExtendedBehavior>("Level7StinkyMonsterPuzzle");
    r.Component<Level7LogicBalloonMonster>("Level7LogicBalloonMonster");
    r.Component<Level7BalloonMonsterPuzzle, ExtendedBehavior>("Level7BalloonMonsterPuzzle");

    r.Component<Level7LogicBag>("Level7LogicBag");
    // The drawing, the crow-world pencil and the pencil colour each have two entries, this one
    // with CarriedItemPickUp and a counterpart with CarriedItemActions further down.
    r.Component<Level7LogicDrawing, CarriedItemPickUp>("Level7LogicDrawing");
    r.Component<Level7LogicCrowWorldPencil, CarriedItemPickUp>("Level7LogicCrowWorldPencil");
    r.Component<Level7LogicCatWorldPencil>("Level7LogicCatWorldPencil");
    r.Component<Level7LogicPencilColor, CarriedItemPickUp>("Level7LogicPencilColor");
    r.Component<Level7LogicMonster2>("Level7LogicMonster2");
    r.Component<Level7InventoryActionsDrawing, CarriedItemActions>("Level7InventoryActionsDrawing");
    r.Component<Level7InventoryActionsCrowWorldPencil, CarriedItemActions>("Level7InventoryActionsCrowWorldPencil");
    r.Component<Level7InventoryActionsPencilColor, CarriedItemActions>("Level7InventoryActionsPencilColor");
}

}  // namespace game
