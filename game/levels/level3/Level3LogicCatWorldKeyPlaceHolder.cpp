/*
 * Carries the cat-world key into its door and plays the opening. A click only offers the key;
 * KeyArrived, run by the protocol's callback, then starts the camera, the door and the sound
 * together and sets the crow's delay.
 */
#include "game/levels/level3/Level3LogicCatWorldKeyPlaceHolder.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicCatWorldKeyPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    engine::Ref<Level3LogicCatWorldKeyPlaceHolder> self(this);
    // The result is not used, so a refused click gives no feedback, unlike at the crow-world lock.
    CarriedItemProtocol::PlaceOn(gameObject(), Key.Get(), {}, [self] {
        if (auto* s = self.Get()) s->KeyArrived();
    });
}

void Level3LogicCatWorldKeyPlaceHolder::KeyArrived() {
    if (auto* director = Level3CameraDirectorInstance.Get())
        director->ZoomInThenOut(&Level3CameraDirector::ZoomOnCrowAppearnace, &Level3CameraDirector::ZoomOutFromCrowAppearance,
                                &Staging::EndDirection);
    // Switched off on arrival, not at the click, so a refused click leaves the door answering.
    if (auto* c = DoorCollider.Get()) c->enabled(false);
    if (auto* a = DoorAnimator.Get()) a->SetTrigger("Open");
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayCatWorldDoorOpen);
    // Counted from the key's arrival: with the key in the keyhole 1 s after the click, the crow
    // comes 12 s after the click.
    WaitAndThenDo(kCrowSeconds, [this] {
        if (auto* crow = Level3LogicCrowInstance.Get()) crow->CrowAppeares();
    });
}

void Level3LogicCatWorldKeyPlaceHolder::Reflect(engine::Reflector<Level3LogicCatWorldKeyPlaceHolder>& r) {
    using C = Level3LogicCatWorldKeyPlaceHolder;
    r.Field("Key", &C::Key)
        .Field("DoorAnimator", &C::DoorAnimator)
        .Field("DoorCollider", &C::DoorCollider)
        .Field("Level3LogicCrowInstance", &C::Level3LogicCrowInstance)
        .Field("Level3CameraDirectorInstance", &C::Level3CameraDirectorInstance);
}

}  // namespace game
