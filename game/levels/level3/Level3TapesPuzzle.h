#pragma once
// The tapes of the cat world: once every tape plays (their notes are all out), the sol-key tape
// appears and can be picked up. Authored: Level3OutroInstance, TapesNotes (every tape's notes),
// SolKey (inactive until then), SolKeyCollider. Editor-bound: StartOutro.

#include "engine/physics/Collider2D.h"
#include "engine/object/Component.h"

#include <vector>

namespace game {

class Level3Outro;

class Level3TapesPuzzle : public engine::Component {
public:
    /// With every tape playing: the sol key out and clickable.
    void CheckPuzzleState();
    /// Every notes object is active in the scene (true for none).
    bool AllTapesArePlaying() const;
    void StartOutro();

    engine::Ref<Level3Outro> Level3OutroInstance;
    std::vector<engine::Ref<engine::GameObject>> TapesNotes;
    engine::Ref<engine::GameObject> SolKey;
    engine::Ref<engine::Collider2D> SolKeyCollider;

    static void Reflect(engine::Reflector<Level3TapesPuzzle>& r);
};

}  // namespace game
