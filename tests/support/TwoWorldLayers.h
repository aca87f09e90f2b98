#pragma once
// For engine tests whose scenes have two worlds, as the game's do: while one lives, physics
// layers 4 "CAT", 5 "CROW" and 6 "HIDDEN" are named (the engine names only its own four); a
// fixture holds one as a member. TwoWorldSortingLayers does the same for the sorting layers.

#include "engine/object/Layers.h"

namespace engine::test {

struct TwoWorldLayers {
    static constexpr int kCat = 4;
    static constexpr int kCrow = 5;
    static constexpr int kHidden = 6;

    TwoWorldLayers() {
        Layers::SetName(kCat, "CAT");
        Layers::SetName(kCrow, "CROW");
        Layers::SetName(kHidden, "HIDDEN");
    }
    ~TwoWorldLayers() { Layers::ResetToEngineLayers(); }
    TwoWorldLayers(const TwoWorldLayers&) = delete;
    TwoWorldLayers& operator=(const TwoWorldLayers&) = delete;
};

}  // namespace engine::test
