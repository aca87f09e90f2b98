/*
 * Reveals the sol key once the notes objects are all active, and passes the outro request on to
 * Level3Outro. The state is computed afresh on each call, so CheckPuzzleState has to be called
 * after a tape's notes change.
 */
#include "game/levels/level3/Level3TapesPuzzle.h"

#include "game/levels/level3/Level3Outro.h"

namespace game {

void Level3TapesPuzzle::CheckPuzzleState() {
    if (!AllTapesArePlaying()) return;
    if (auto* key = SolKey.Get()) key->SetActive(true);
    if (auto* c = SolKeyCollider.Get()) c->enabled(true);
}

bool Level3TapesPuzzle::AllTapesArePlaying() const {
    for (const auto& notes : TapesNotes) {
        auto* n = notes.Get();
        // Notes under an inactive parent count as silent, and so does an empty Ref: a single one
        // keeps the key hidden.
        if (!n || !n->activeInHierarchy()) return false;
    }
    return true;
}

void Level3TapesPuzzle::StartOutro() {
    if (auto* outro = Level3OutroInstance.Get()) outro->StartOutroCameraDirection();
}

void Level3TapesPuzzle::Reflect(engine::Reflector<Level3TapesPuzzle>& r) {
    using C = Level3TapesPuzzle;
    r.Field("Level3OutroInstance", &C::Level3OutroInstance)
        .Field("TapesNotes", &C::TapesNotes)
        .Field("SolKey", &C::SolKey)
        .Field("SolKeyCollider", &C::SolKeyCollider)
        .ReadOnly("AllTapesArePlaying", &C::AllTapesArePlaying)
        .Method("StartOutro", &C::StartOutro);
}

}  // namespace game
