/*
 * Builds the callback that hides a dropped colour, if it still exists by then.
 */
#include "game/levels/level7/Level7LogicPencilColor.h"

namespace game {

std::function<void()> Level7LogicPencilColor::DropCompletion() {
    return [self = engine::Ref<engine::GameObject>(&gameObject())] {
        if (auto* go = self.Get()) go->SetActive(false);
    };
}

}  // namespace game
