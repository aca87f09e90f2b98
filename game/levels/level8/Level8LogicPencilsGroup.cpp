#include "game/levels/level8/Level8LogicPencilsGroup.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/level8/Level8LogicPencil.h"
#include "game/levels/level8/Level8PencilsPuzzle.h"

namespace game {

void Level8LogicPencilsGroup::OnMouseClickObject(engine::RaycastHit2D) {
    if (StatesAreChanging || Level8PencilsPuzzle::PencilsPuzzleSolved) return;
    // A moving pencil ignores its toggle, so a group taken while one of its pencils still moves
    // would toggle the others only and leave that shared pencil out of step with the rest.
    for (const auto& pencil : groupPencils) {
        if (auto* p = pencil.Get(); p && p->IsMoving()) {
            engine::Log::Info("{0}, pencils still moving: group click refused", gameObject().name());
            return;
        }
    }
    StatesAreChanging = true;
    for (const auto& pencil : groupPencils)
        if (auto* p = pencil.Get()) p->TogglePencilState();
    if (auto* puzzle = level8PencilsPuzzleInstance.Get()) puzzle->CheckPuzzleState();
    WaitAndThenDo(kLockSeconds, [] { StatesAreChanging = false; });
}

void Level8LogicPencilsGroup::Reflect(engine::Reflector<Level8LogicPencilsGroup>& r) {
    using C = Level8LogicPencilsGroup;
    r.Field("level8PencilsPuzzleInstance", &C::level8PencilsPuzzleInstance)
        .Field("groupPencils", &C::groupPencils)
        .ReadOnly<bool>("StatesAreChanging", &C::lockRead);
}

}  // namespace game
