/*
 * Brings the cat out in two stages: the object, its animator and the sound start together, and the
 * collider and tail follow when the first clip's length has passed. A click then hands over to
 * Staging, which switches the worlds.
 */
#include "game/levels/level3/Level3LogicCat.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

// The electricity look and the music follow the switch's own events, so Space carries them too.
void Level3LogicCat::OnMouseClickObject(engine::RaycastHit2D) { Staging::SwitchWorlds(); }

void Level3LogicCat::CatAppeares() {
    if (auto* cat = Cat.Get()) cat->SetActive(true);
    auto* animator = CatAnimator.Get();
    if (animator) animator->enabled(true);
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayCatAppearacne);
    // With a 2 s clip the cat takes clicks 2 s after it shows; without an animator the wait is 0.
    // Until then the disabled collider keeps a click from switching worlds in mid-appearance.
    WaitAndThenDo(animator ? animator->ClipLength(0) : 0, [this] {
        if (auto* c = CatCollider.Get()) c->enabled(true);
        if (auto* tail = CatTail.Get()) tail->enabled(true);
    });
}

void Level3LogicCat::Reflect(engine::Reflector<Level3LogicCat>& r) {
    r.Field("Cat", &Level3LogicCat::Cat)
        .Field("CatAnimator", &Level3LogicCat::CatAnimator)
        .Field("CatTail", &Level3LogicCat::CatTail)
        .Field("CatCollider", &Level3LogicCat::CatCollider)
        .Method("CatAppeares", &Level3LogicCat::CatAppeares);
}

}  // namespace game
