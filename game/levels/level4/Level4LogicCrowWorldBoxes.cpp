/*
 * Turns a click into animation and sound: the box opens by having its animator enabled, while the
 * ink's animator is sent a trigger. No state is kept, so further clicks play the sounds again.
 */
#include "game/levels/level4/Level4LogicCrowWorldBoxes.h"

#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

void Level4LogicCrowWorldBoxes::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* box = BoxAnimator.Get()) box->enabled(true);
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::BoxOpen);
    // The vanishing sound belongs to the ink, so a box without ink plays only the opening sound.
    if (auto* ink = InkAnimator.Get()) {
        Level4SFXFunctions::PlayOne(&Level4SFXFunctions::DarknessVanish);
        ink->SetTrigger("End");
    }
}

void Level4LogicCrowWorldBoxes::Reflect(engine::Reflector<Level4LogicCrowWorldBoxes>& r) {
    r.Field("BoxAnimator", &Level4LogicCrowWorldBoxes::BoxAnimator).Field("InkAnimator", &Level4LogicCrowWorldBoxes::InkAnimator);
}

}  // namespace game
