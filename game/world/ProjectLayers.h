#pragma once
// The game's layers, installed into the engine before any content loads: the physics layers of
// the two worlds and of hidden objects beside the engine's "Default" and "UI", and the sorting
// layers bottom to top
//   Default, background, midground, playground, CROW, foreground, inventory, UI
// so carried items ("inventory", "UI") sit above every scene layer. "CROW" is a scene layer
// because content drops crow-world furniture onto a sorting layer of that name.

namespace game {

struct ProjectLayers {
    /// Physics layer indices of "CAT", "CROW" and "HIDDEN".
    static constexpr int kCat = 4;
    static constexpr int kCrow = 5;
    static constexpr int kHidden = 6;

    /// Names the physics layers and replaces the engine's sorting-layer table (idempotent).
    static void Install();
};

}  // namespace game
