#pragma once
// State names under which reaction sets store their events (FSMEventsEnumToStr), and the two
// rule vocabularies authors can list on a reaction set (stored only; nothing evaluates them).

#include <map>
#include <string>

namespace game {

struct FSMEvents {
    enum class FSMEventsEnum {
        NONE = 0,
        INVENTORY_IS_FULL = 1,
        INVENTORY_IS_EMPTY = 2,
        INVENTORY_HAS_TIMESYMBOL = 3,
        INVENTORY_REMOVE_OBJECT = 4,
        MOUSE_CLICK = 5,
        MOUSE_RIGHT_CLICK = 6,
        INVENTORY_HAS_OBJECT = 7,
    };
    /// Built once, on first use.
    static const std::map<FSMEventsEnum, std::string>& FSMEventsEnumToStr();
};

enum class SaveStateRules { SORTING_LAYER = 0, LAYERMASK_NAME = 1, LAYERMASK_NAME_CUSTOM = 2, LAYERMASK_NAME_INCLUDING_CHILDS = 3, TRANSFORM = 4 };
enum class SwitchScenesActions { DROP_INVENTORY_ITEM = 0, KEEP_INVENTORY_ITEM = 1 };

/// Declared rule interfaces; no component implements them and nothing calls them.
struct ICustomSaveRules {
    virtual ~ICustomSaveRules() = default;
    virtual void LayerMaskNameSave() = 0;
    virtual void LayerMaskNameRestore() = 0;
};
struct ICustomSwitchScenesActions {
    virtual ~ICustomSwitchScenesActions() = default;
    virtual void KeepInventoryItem() = 0;
};

}  // namespace game
