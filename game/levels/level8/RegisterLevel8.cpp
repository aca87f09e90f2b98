/*
 * Enters the level's component types, and one enum, into the engine's type registry under text
 * names. Nothing is created here: the function only tells the registry which C++ type stands
 * behind which name. Some entries also name a second type, a shared one from outside the level, so
 * the call has to come after those shared types are registered.
 */
#include "game/levels/level8/RegisterLevel8.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level8/Level8CameraDirector.h"
#include "game/levels/level8/Level8CrowConclusionPuzzle.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8Intro.h"
#include "game/levels/level8/Level8InventoryActionsLightBrush.h"
#include "game/levels/level8/Level8InventoryActionsMagicMeter.h"
#include "game/levels/level8/Level8InventoryActionsMomPaintingFragment.h"
#include "game/levels/level8/Level8KitesPuzzle.h"
#include "game/levels/level8/Level8LightPositionController.h"
#include "game/levels/level8/Level8LogicCar.h"
#include "game/levels/level8/Level8LogicCrow.h"
#include "game/levels/level8/Level8LogicKite.h"
#include "game/levels/level8/Level8LogicLightBrush.h"
#include "game/levels/level8/Level8LogicMagicMeter.h"
#include "game/levels/level8/Level8LogicMom.h"
#include "game/levels/level8/Level8LogicMomPaintingFraagment.h"
#include "game/levels/level8/Level8LogicPencil.h"
#include "game/levels/level8/Level8LogicPencilsGroup.h"
#include "game/levels/level8/Level8LogicZeriHand.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "game/levels/level8/Level8Outro.h"
#include "game/levels/level8/Level8PencilsPuzzle.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

void RegisterLevel8() {
    // The names are plain strings, separate from the C++ identifiers. Renaming a class therefore
    // leaves its registered name as it was, and changing a string changes the name by which the
    // type is known.
    auto& r = engine::TypeRegistry::Get();
    r.Component<Level8Intro>("Level8Intro");
    r.Component<Level8FinalPuzzle>("Level8FinalPuzzle");
    r.Component<Level8Outro, ExtendedBehavior>("Level8Outro");
    r.Component<Level8LightPositionController>("Level8LightPositionController");
    r.Component<Level8CameraDirector, CameraDirector>("Level8CameraDirector");
    r.Component<Level8SFXFunctions>("Level8SFXFunctions");

    r.Component<Level8LogicKite>("Level8LogicKite");
    r.Component<Level8KitesPuzzle>("Level8KitesPuzzle");
    // The numbers are written out by hand, so they must be kept in step with the enumerators of
    // PencilState: Visible is 0 and Hidden is 1.
    r.Enum<Level8LogicPencil::PencilState>("PencilState", {{"Visible", 0}, {"Hidden", 1}});
    r.Component<Level8LogicPencil>("Level8LogicPencil");
    r.Component<Level8LogicPencilsGroup, ExtendedBehavior>("Level8LogicPencilsGroup");
    r.Component<Level8PencilsPuzzle>("Level8PencilsPuzzle");
    r.Component<Level8CrowConclusionPuzzle, ExtendedBehavior>("Level8CrowConclusionPuzzle");
    r.Component<Level8MomPuzzle, ExtendedBehavior>("Level8MomPuzzle");
    r.Component<Level8LogicCar>("Level8LogicCar");
    r.Component<Level8LogicMom>("Level8LogicMom");
    r.Component<Level8LogicCrow>("Level8LogicCrow");

    r.Component<Level8LogicZeriHand>("Level8LogicZeriHand");
    r.Component<Level8LogicLightBrush, CarriedItemPickUp>("Level8LogicLightBrush");
    r.Component<Level8LogicMagicMeter>("Level8LogicMagicMeter");
    // The doubled a is part of both the class name and the registered name, while the matching
    // actions type below is spelled Fragment. Whatever refers to either by name needs that exact
    // spelling.
    r.Component<Level8LogicMomPaintingFraagment, CarriedItemPickUp>("Level8LogicMomPaintingFraagment");
    r.Component<Level8InventoryActionsLightBrush, CarriedItemActions>("Level8InventoryActionsLightBrush");
    r.Component<Level8InventoryActionsMagicMeter, CarriedItemActions>("Level8InventoryActionsMagicMeter");
    r.Component<Level8InventoryActionsMomPaintingFragment, CarriedItemActions>("Level8InventoryActionsMomPaintingFragment");
}

}  // namespace game
