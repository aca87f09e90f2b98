#pragma once
// For engine drawing tests: while one lives, the sorting layers are the game's kind of table,
// bottom to top Default, background, midground, playground, CROW, foreground, inventory, UI
// (the engine knows only "Default"); a fixture holds one as a member.

#include "engine/render/SortingLayers.h"

namespace engine::test {

struct TwoWorldSortingLayers {
    TwoWorldSortingLayers() {
        SortingLayers::Project() =
            SortingLayers({"Default", "background", "midground", "playground", "CROW", "foreground", "inventory", "UI"});
    }
    ~TwoWorldSortingLayers() { SortingLayers::Project() = SortingLayers(); }
    TwoWorldSortingLayers(const TwoWorldSortingLayers&) = delete;
    TwoWorldSortingLayers& operator=(const TwoWorldSortingLayers&) = delete;
};

}  // namespace engine::test
