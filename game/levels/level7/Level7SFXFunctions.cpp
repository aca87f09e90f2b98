/*
 * Ties each sound's name to its emitter and its play method in a single call. A new sound needs
 * all three: the emitter, the method and a line here.
 */
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

void Level7SFXFunctions::Reflect(engine::Reflector<Level7SFXFunctions>& r) {
    using C = Level7SFXFunctions;
    Sound(r, "GlassDraw", &C::GlassDraw, &C::PlayGlassDraw);
    Sound(r, "MonsterAppear", &C::MonsterAppear, &C::PlayMonsterAppear);
    Sound(r, "MonsterDisappear", &C::MonsterDisappear, &C::PlayMonsterDisappear);
    Sound(r, "ColorApply", &C::ColorApply, &C::PlayColorApply);
    Sound(r, "PencilsVanish", &C::PencilsVanish, &C::PlayPencilsVanish);
    Sound(r, "BalloonBurst", &C::BalloonBurst, &C::PlayBalloonBurst);
}

}  // namespace game
