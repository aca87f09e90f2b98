/*
 * Flips the light object's active flag on each click; that flag is the only record of whether the
 * light is on.
 */
#include "game/levels/level4/Levl4LogicComputer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

namespace game {

void Levl4LogicComputer::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* light = ComputerLight.Get()) light->SetActive(!light->activeSelf());
}

void Levl4LogicComputer::Reflect(engine::Reflector<Levl4LogicComputer>& r) { r.Field("ComputerLight", &Levl4LogicComputer::ComputerLight); }

}  // namespace game
