/*
 * Adds Level 3's component types, and the one enum listed with them, to the engine's shared
 * TypeRegistry in a single pass. Each call pairs a C++ type with the name it is registered under,
 * and some also pass a shared class as a second template argument. A new component of this level
 * needs its header included above and its own line in RegisterLevel3.
 */
#include "game/levels/level3/RegisterLevel3.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/inventory/CarriedItemPickUp.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"
#include "game/world/ClickCounter.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/levels/level3/Level3ElecticityPostProcessController.h"
#include "game/levels/level3/Level3FlowersPuzzle.h"
#include "game/levels/level3/Level3Intro.h"
#include "game/levels/level3/Level3IntroSketch.h"
#include "game/levels/level3/Level3InventoryActionsCatWorldKey.h"
#include "game/levels/level3/Level3InventoryActionsCrowWorldKey.h"
#include "game/levels/level3/Level3InventoryActionsSolKey.h"
#include "game/levels/level3/Level3InventoryActionsWheel.h"
#include "game/levels/level3/Level3LogicCat.h"
#include "game/levels/level3/Level3LogicCatWorldKey.h"
#include "game/levels/level3/Level3LogicCatWorldKeyPlaceHolder.h"
#include "game/levels/level3/Level3LogicCrow.h"
#include "game/levels/level3/Level3LogicCrowWorldDoor.h"
#include "game/levels/level3/Level3LogicCrowWorldKey.h"
#include "game/levels/level3/Level3LogicCrowWorldKeyPlaceHolder.h"
#include "game/levels/level3/Level3LogicDeskDrawer.h"
#include "game/levels/level3/Level3LogicFan.h"
#include "game/levels/level3/Level3LogicFountainElectricBox.h"
#include "game/levels/level3/Level3LogicLowerRibbons.h"
#include "game/levels/level3/Level3LogicMemoirDown.h"
#include "game/levels/level3/Level3LogicMemoirPlaceHolder.h"
#include "game/levels/level3/Level3LogicMomFlowers.h"
#include "game/levels/level3/Level3LogicPin.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/levels/level3/Level3LogicSolKey.h"
#include "game/levels/level3/Level3LogicStereo.h"
#include "game/levels/level3/Level3LogicTape.h"
#include "game/levels/level3/Level3LogicUpperRibbons.h"
#include "game/levels/level3/Level3LogicWheel.h"
#include "game/levels/level3/Level3LogicWheelPlaceHolder.h"
#include "game/levels/level3/Level3Outro.h"
#include "game/levels/level3/Level3PinsPuzzle.h"
#include "game/levels/level3/Level3RibbonsPuzzle.h"
#include "game/levels/level3/Level3SFXFunctions.h"
#include "game/levels/level3/Level3TapesPuzzle.h"
#include "game/levels/level3/Level3WheelPuzzle.h"
#include "game/levels/level3/NewLevel3LogicCrowWorldKey.h"
#include "game/levels/level3/NewLevel3LogicCrowWorldKeyPlaceHolder.h"

namespace game {

void RegisterLevel3() {
    // Held by reference: plain auto would ask for a copy, and the registrations would not reach
    // the shared registry.
    auto& r = engine::TypeRegistry::Get();
    // The string repeats the class name here and in the component calls below. The compiler does
    // not compare the two, so renaming a class means changing its string by hand.
    r.Component<Level3CameraDirector, CameraDirector>("Level3CameraDirector");
    // The holder derives from the template SFXFunctions<Level3SFXFunctions>, which is not passed
    // as a second argument.
    r.Component<Level3SFXFunctions>("Level3SFXFunctions");
    // The string follows the class's spelling letter for letter; correcting only one of them would
    // make the two differ.
    r.Component<Level3ElecticityPostProcessController>("Level3ElecticityPostProcessController");
    r.Component<Level3Intro, ExtendedBehavior>("Level3Intro");
    r.Component<Level3IntroSketch, IntroSketch>("Level3IntroSketch");
    r.Component<Level3LogicCat, ExtendedBehavior>("Level3LogicCat");
    r.Component<Level3LogicCrow, ExtendedBehavior>("Level3LogicCrow");
    r.Component<Level3Outro, ExtendedBehavior>("Level3Outro");
    r.Component<Level3RibbonsPuzzle>("Level3RibbonsPuzzle");
    // The two ribbon sets share ClickCounter but stay separate types, matching the separate upper
    // and lower flags in Level3RibbonsPuzzle.
    r.Component<Level3LogicUpperRibbons, ClickCounter>("Level3LogicUpperRibbons");
    r.Component<Level3LogicLowerRibbons, ClickCounter>("Level3LogicLowerRibbons");
    r.Component<Level3FlowersPuzzle, ExtendedBehavior>("Level3FlowersPuzzle");
    r.Component<Level3LogicMomFlowers>("Level3LogicMomFlowers");
    // This list is written by hand and must agree with Level3PinsPuzzle::Direction: Left, for
    // example, is 180 in both places. An enumerator added there needs an entry here. The
    // registered name is plain "Direction", without the class it belongs to.
    r.Enum<Level3PinsPuzzle::Direction>("Direction", {{"Right", 0}, {"Up", 90}, {"Left", 180}, {"Down", 270}});
    r.Component<Level3PinsPuzzle>("Level3PinsPuzzle");
    // One registration serves the three turnable pinwheels, since Level3PinsPuzzle refers to 1, 2
    // and 4 through this same type.
    r.Component<Level3LogicPin>("Level3LogicPin");
    r.Component<Level3WheelPuzzle>("Level3WheelPuzzle");
    r.Component<Level3LogicFountainElectricBox>("Level3LogicFountainElectricBox");
    r.Component<Level3LogicRibbonsPowerKey>("Level3LogicRibbonsPowerKey");
    r.Component<Level3LogicFan>("Level3LogicFan");
    r.Component<Level3LogicStereo>("Level3LogicStereo");
    r.Component<Level3TapesPuzzle>("Level3TapesPuzzle");
    r.Component<Level3LogicTape>("Level3LogicTape");
    r.Component<Level3InventoryActionsCrowWorldKey, CarriedItemActions>("Level3InventoryActionsCrowWorldKey");
    r.Component<Level3InventoryActionsCatWorldKey, CarriedItemActions>("Level3InventoryActionsCatWorldKey");
    // The wheel and the sol key go with TwoWorldCarriedItemActions, whereas the two keys above use
    // CarriedItemActions.
    r.Component<Level3InventoryActionsWheel, TwoWorldCarriedItemActions>("Level3InventoryActionsWheel");
    r.Component<Level3InventoryActionsSolKey, TwoWorldCarriedItemActions>("Level3InventoryActionsSolKey");
    // These four pick-ups cover the same items as the four action types above, in the same order:
    // crow-world key, cat-world key, wheel, sol key. An item of this kind therefore takes two
    // registrations.
    r.Component<Level3LogicCrowWorldKey, CarriedItemPickUp>("Level3LogicCrowWorldKey");
    r.Component<Level3LogicCatWorldKey, CarriedItemPickUp>("Level3LogicCatWorldKey");
    r.Component<Level3LogicWheel, CarriedItemPickUp>("Level3LogicWheel");
    r.Component<Level3LogicSolKey, CarriedItemPickUp>("Level3LogicSolKey");
    r.Component<Level3LogicCrowWorldDoor, ExtendedBehavior>("Level3LogicCrowWorldDoor");
    r.Component<Level3LogicCrowWorldKeyPlaceHolder>("Level3LogicCrowWorldKeyPlaceHolder");
    // Unlike the crow-world key's place holder above, this one is registered with
    // ExtendedBehavior, so the two lines are not interchangeable.
    r.Component<Level3LogicCatWorldKeyPlaceHolder, ExtendedBehavior>("Level3LogicCatWorldKeyPlaceHolder");
    r.Component<Level3LogicWheelPlaceHolder>("Level3LogicWheelPlaceHolder");
    r.Component<Level3LogicMemoirPlaceHolder>("Level3LogicMemoirPlaceHolder");
    r.Component<Level3LogicMemoirDown>("Level3LogicMemoirDown");
    r.Component<Level3LogicDeskDrawer, ExtendedBehavior>("Level3LogicDeskDrawer");
    // This variant and its lock have names of their own beside the Level3Logic pair, so both pairs
    // can be registered together. Dropping these two lines would leave content that names them
    // without a registered type.
    r.Component<NewLevel3LogicCrowWorldKey>("NewLevel3LogicCrowWorldKey");
    r.Component<NewLevel3LogicCrowWorldKeyPlaceHolder>("NewLevel3LogicCrowWorldKeyPlaceHolder");
}

}  // namespace game
