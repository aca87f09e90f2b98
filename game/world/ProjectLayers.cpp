/*
 * Writes the game's layer setup into engine-wide tables that later lookups by name depend on, such
 * as the CAT and CROW masks SceneSelectionManager resolves in OnCreated.
 */
#include "game/world/ProjectLayers.h"

#include "engine/object/Layers.h"
#include "engine/render/SortingLayers.h"
#include "game/world/SceneLayerNames.h"
#include "game/world/SceneSortingLayerNames.h"

namespace game {

void ProjectLayers::Install() {
    engine::Layers::SetName(kCat, ToString(SceneLayerNames::CAT));
    engine::Layers::SetName(kCrow, ToString(SceneLayerNames::CROW));
    engine::Layers::SetName(kHidden, ToString(SceneLayerNames::HIDDEN));
    using S = SceneSortingLayerNames;
    // The whole table is replaced and position in this list sets the order, not the enum values:
    // inventory (4) comes after foreground (5) here.
    engine::SortingLayers::Project() = engine::SortingLayers({ToString(S::Default), ToString(S::background), ToString(S::midground),
                                                              ToString(S::playground), ToString(SceneLayerNames::CROW),
                                                              ToString(S::foreground), ToString(S::inventory), ToString(S::UI)});
}

}  // namespace game
