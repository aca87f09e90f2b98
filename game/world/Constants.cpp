/*
 * Turns enum values into the strings used for layers, sorting layers and reaction-set states. Each
 * uses its own lookup: a switch, an array index and a map.
 */
#include "game/world/FSMEvents.h"
#include "game/world/SceneLayerNames.h"
#include "game/world/SceneSortingLayerNames.h"

namespace game {

std::string ToString(SceneLayerNames v) {
    switch (v) {
        case SceneLayerNames::DEFAULT: return "DEFAULT";
        case SceneLayerNames::CAT: return "CAT";
        case SceneLayerNames::CROW: return "CROW";
        case SceneLayerNames::UI: return "UI";
        case SceneLayerNames::HIDDEN: return "HIDDEN";
    }
    // Reached only by a value that matches no case above; it falls back to the default layer's
    // name.
    return "DEFAULT";
}

std::string ToString(SceneSortingLayerNames v) {
    constexpr const char* names[] = {"Default", "background", "midground", "playground", "inventory", "foreground", "UI"};
    // The enum value is the index and its range is not checked, so the names must stay in the
    // order of the enumerators: value 2 gives "midground".
    return names[static_cast<int>(v)];
}

const std::map<FSMEvents::FSMEventsEnum, std::string>& FSMEvents::FSMEventsEnumToStr() {
    // Static, so the returned reference stays valid after the call.
    static const std::map<FSMEventsEnum, std::string> table = {
        {FSMEventsEnum::NONE, "Use custom events"},
        {FSMEventsEnum::INVENTORY_IS_FULL, "inventory is full"},
        {FSMEventsEnum::INVENTORY_IS_EMPTY, "inventory is empty"},
        {FSMEventsEnum::INVENTORY_HAS_TIMESYMBOL, "Inventory has time symbol"},
        {FSMEventsEnum::INVENTORY_REMOVE_OBJECT, "remove from inventory"},
        {FSMEventsEnum::MOUSE_CLICK, "clicked"},
        {FSMEventsEnum::MOUSE_RIGHT_CLICK, "right clicked"},
        {FSMEventsEnum::INVENTORY_HAS_OBJECT, "Inventory has object"},
    };
    return table;
}

}  // namespace game
