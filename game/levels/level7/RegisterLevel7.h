#pragma once
// Registers level 7's types: the train.

namespace game {

void RegisterLevel7();

}  // namespace game
