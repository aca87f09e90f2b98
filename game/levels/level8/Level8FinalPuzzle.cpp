/*
 * Turns two reports, in either order, into one ending: the setters for the crow and the mother
 * store their flag and run the check, which calls GameResolved once both are true.
 */
#include "game/levels/level8/Level8FinalPuzzle.h"

#include "game/levels/level8/Level8Outro.h"

namespace game {

void Level8FinalPuzzle::OnCreated() {
    // The flags are static and may still be true from an earlier component; the false just stored
    // keeps the check inside each setter from passing.
    CrowResolved(false);
    MomResolved(false);
    GameResolved(false);
}

void Level8FinalPuzzle::CrowResolved(bool value) {
    crowResolved = value;
    CheckIfGameIsFinished();
}

void Level8FinalPuzzle::MomResolved(bool value) {
    momResolved = value;
    CheckIfGameIsFinished();
}

void Level8FinalPuzzle::GameResolved(bool value) {
    // Only the change starts the outro: a resolution reported again must not play it twice.
    const bool starts = value && !gameResolved;
    gameResolved = value;
    if (!starts) return;
    if (auto* outro = Level8Outro::Instance.Get()) outro->ShowOutro();
}

void Level8FinalPuzzle::CheckIfGameIsFinished() {
    if (crowResolved && momResolved) GameResolved(true);
}

void Level8FinalPuzzle::Reflect(engine::Reflector<Level8FinalPuzzle>& r) {
    using C = Level8FinalPuzzle;
    r.ReadOnly<bool>("CrowResolved", &C::crowRead)
        .ReadOnly<bool>("MomResolved", &C::momRead)
        .ReadOnly<bool>("GameResolved", &C::gameRead);
}

}  // namespace game
