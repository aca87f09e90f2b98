/*
 * Shows the crow at once but holds its collider back for the length of its first clip, so a click
 * cannot switch worlds while it is still flying in.
 */
#include "game/levels/level3/Level3LogicCrow.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level3LogicCrow::OnMouseClickObject(engine::RaycastHit2D) { Staging::SwitchWorlds(); }

void Level3LogicCrow::CrowAppeares() {
    if (auto* crow = Crow.Get()) crow->SetActive(true);
    auto* animator = CrowAnimator.Get();
    // The animator is only asked for its clip length and is not enabled here, unlike the cat's;
    // when it is missing, the wait is 0.
    WaitAndThenDo(animator ? animator->ClipLength(0) : 0, [this] {
        if (auto* c = CrowCollider.Get()) c->enabled(true);
    });
}

void Level3LogicCrow::Reflect(engine::Reflector<Level3LogicCrow>& r) {
    r.Field("Crow", &Level3LogicCrow::Crow)
        .Field("CrowAnimator", &Level3LogicCrow::CrowAnimator)
        .Field("CrowCollider", &Level3LogicCrow::CrowCollider)
        .Method("CrowAppeares", &Level3LogicCrow::CrowAppeares);
}

}  // namespace game
