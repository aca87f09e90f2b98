#pragma once
// The light of the lamp on the table: each time it is switched on it stays only if the lamp and
// the things on the table are both there; otherwise it switches itself off again.
// Authored: ItemsOnTable, LampOnTable.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level4LogicLampLightOnTable : public engine::Component {
public:
    void OnEnabled() override;

    engine::Ref<engine::GameObject> ItemsOnTable;
    engine::Ref<engine::GameObject> LampOnTable;

    static void Reflect(engine::Reflector<Level4LogicLampLightOnTable>& r);
};

}  // namespace game
