/*
 * Registers each emitter together with its play method under one name. A new sound needs a line
 * here besides its field and method in the header. The emitters share one type and the play
 * methods one signature, so a mismatched pair would still compile and play the wrong sound.
 */
#include "game/levels/level1/Level1SFXFunctions.h"

namespace game {

void Level1SFXFunctions::Reflect(engine::Reflector<Level1SFXFunctions>& r) {
    using C = Level1SFXFunctions;
    Sound(r, "CatEntrance", &C::CatEntrance, &C::PlayCatEntrance);
    Sound(r, "CrowAppearance", &C::CrowAppearance, &C::PlayCrowAppearance);
    Sound(r, "DoorOpen", &C::DoorOpen, &C::PlayDoorOpen);
    Sound(r, "HandsAppear", &C::HandsAppear, &C::PlayHandsAppear);
    Sound(r, "HandsDisappear", &C::HandsDisappear, &C::PlayHandsDisappear);
    Sound(r, "PaperPickup", &C::PaperPickup, &C::PlayPaperPickup);
    Sound(r, "PaperDrop", &C::PaperDrop, &C::PlayPaperDrop);
    Sound(r, "DrawingSolved", &C::DrawingSolved, &C::PlayDrawingSolved);
    Sound(r, "DrawerOpen", &C::DrawerOpen, &C::PlayDrawerOpen);
    Sound(r, "InkDecap", &C::InkDecap, &C::PlayInkDecap);
    Sound(r, "InkSpill", &C::InkSpill, &C::PlayInkSpill);
    Sound(r, "TeaCupSpill", &C::TeaCupSpill, &C::PlayTeaCupSpill);
    Sound(r, "TvStatic", &C::TvStatic, &C::PlayTvStatic);
}

}  // namespace game
