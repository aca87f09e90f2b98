/*
 * Makes the world code's enums, assets, components and records known to the engine's type registry
 * under string names. It is one straight run over the registry that TypeRegistry::Get returns:
 * enums first, then assets, then components with the records in between. The names given here are
 * separate strings, so renaming a C++ type does not change them.
 */
#include "game/world/RegisterWorld.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/world/ClickCounter.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/FSMEvents.h"
#include "game/world/ReactionController.h"
#include "game/world/MouseOver.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "game/world/ChangeRenderCameraInCanvas.h"
#include "game/world/PerspectiveSwitcher.h"
#include "game/world/SceneSwitch.h"
#include "game/world/WorldSwitchTrigger.h"
#include "game/camera/BlendCameraPixelate.h"
#include "game/world/ZeriGameEvent.h"
#include "game/inventory/InventoryManager.h"

namespace game {

void RegisterWorld() {
    auto& r = engine::TypeRegistry::Get();
    // Names and numbers are paired by hand, so a value added or renumbered in the enum needs the
    // same edit here. NONE (0) is the value that makes ReactionControllerSet use an entry's
    // customStateName.
    r.Enum<FSMEvents::FSMEventsEnum>("FSMEventsEnum", {{"NONE", 0}, {"INVENTORY_IS_FULL", 1}, {"INVENTORY_IS_EMPTY", 2},
                                                        {"INVENTORY_HAS_TIMESYMBOL", 3}, {"INVENTORY_REMOVE_OBJECT", 4},
                                                        {"MOUSE_CLICK", 5}, {"MOUSE_RIGHT_CLICK", 6},
                                                        {"INVENTORY_HAS_OBJECT", 7}});
    r.Enum<SaveStateRules>("SaveStateRules", {{"SORTING_LAYER", 0}, {"LAYERMASK_NAME", 1}, {"LAYERMASK_NAME_CUSTOM", 2},
                                              {"LAYERMASK_NAME_INCLUDING_CHILDS", 3}, {"TRANSFORM", 4}});
    // ReactionControllerSet holds a vector of these and one of SaveStateRules, both reflected as
    // fields.
    r.Enum<SwitchScenesActions>("SwitchScenesActions", {{"DROP_INVENTORY_ITEM", 0}, {"KEEP_INVENTORY_ITEM", 1}});
    r.Asset<ZeriGameEvent>("ZeriGameEvent");
    r.Asset<ZeriGenericGameEvent>("ZeriGenericGameEvent");
    r.Asset<EndOfLevelEvent>("EndOfLevelEvent");
    r.Component<ExtendedBehavior>("ExtendedBehavior");
    // The two records nest: an EventContainer sits inside each MyStateMachineDictionary, and those
    // are the elements of ReactionControllerSet's inspectorDictionary.
    r.Record<ReactionControllerSet::EventContainer>("EventContainer");
    r.Record<ReactionControllerSet::MyStateMachineDictionary>("MyStateMachineDictionary");
    r.Component<ReactionController>("ReactionController");
    r.Component<ReactionControllerSet>("ReactionControllerSet");
    r.Component<ReactTrigger>("ReactTrigger");
    // The second type argument names the C++ base class, here ExtendedBehavior, and has to follow
    // the class declaration if that changes.
    r.Component<SceneSelectionManager, ExtendedBehavior>("SceneSelectionManager");
    r.Component<ClickCounter, ExtendedBehavior>("ClickCounter");
    r.Component<MouseOver>("MouseOver");
    r.Component<SceneSwitchPostEffect>("SceneSwitchPostEffect");
    r.Component<WorldSwitchTrigger>("WorldSwitchTrigger");
    // Like SceneSwitchPostEffect, this component reacts to Space and changes the same world flags
    // in SceneSelectionManager, so a scene holding both has two drivers answering one key.
    r.Component<SceneSwitch>("SceneSwitch");
    r.Component<ChangeRenderCameraInCanvas>("ChangeRenderCameraInCanvas");
    r.Component<PerspectiveSwitcher>("PerspectiveSwitcher");
    r.Record<DissolveBlendEffect>("DissolveBlendEffect");
    r.Component<BlendCameraPixelate>("BlendCameraPixelate");
}

}  // namespace game
