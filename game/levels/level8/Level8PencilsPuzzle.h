#pragma once
// The pencil pot: solved when every pencil is hidden. Then the third part of the mother's
// painting fades in (2 s) and, when it has, the coloured buttons go; the dark half is checked for.
// Authored: Level8CrowConclusionPuzzleInstance, momPaintingPart3 (inactive), pencilsLogic (all
// pencils), pencilsGroups (the buttons' objects).

#include "engine/object/Component.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace game {

class Level8CrowConclusionPuzzle;
class Level8LogicPencil;

class Level8PencilsPuzzle : public engine::Component {
public:
    static constexpr float kPartFadeSeconds = 2;

    static inline bool PencilsPuzzleSolved = false;

    void OnFirstEnabled() override { PencilsPuzzleSolved = false; }

    void CheckPuzzleState();

    engine::Ref<Level8CrowConclusionPuzzle> Level8CrowConclusionPuzzleInstance;
    engine::Ref<engine::SpriteRenderer> momPaintingPart3;
    std::vector<engine::Ref<Level8LogicPencil>> pencilsLogic;
    std::vector<engine::Ref<engine::GameObject>> pencilsGroups;

    static void Reflect(engine::Reflector<Level8PencilsPuzzle>& r);

private:
    bool solvedRead() const { return PencilsPuzzleSolved; }
};

}  // namespace game
